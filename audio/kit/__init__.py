"""The vocabulary of the recipes. Times are seconds, pitches hertz and levels decibels."""

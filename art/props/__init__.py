"""Things that stand in more than one room, or in a room and in the inventory."""

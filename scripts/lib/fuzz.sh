# shellcheck shell=bash
# Running the fuzzers of the preset `fuzz`. The entry points source this file and call it from the project's root.

# Runs each fuzzer over its committed corpus and then for the given seconds, the given number at a time, and prints a
# line for each, "fuzz <name><tab><inputs tried><tab><faults found>". Each fault's input is kept in build/fuzz/faults,
# and a fuzzer that faults goes on for the rest of its time. Fails when any fuzzer found a fault.
run_fuzzers() {
    local seconds=$1 jobs=$2
    local results
    results=$(mktemp -d)
    mkdir -p build/fuzz/faults
    local fuzzer
    for fuzzer in build/fuzz/fuzz_*; do
        [[ -x "$fuzzer" ]] && echo "$fuzzer"
    done | xargs -P "$jobs" -I{} bash -c "$(declare -f fuzz_for); fuzz_for {} $seconds $results"

    local faulted=0 name runs faults
    for result in "$results"/*; do
        read -r name runs faults <"$result"
        printf 'fuzz %s\t%s\t%s\n' "$name" "$runs" "$faults"
        ((faults == 0)) || faulted=1
    done
    rm -r "$results"
    return "$faulted"
}

# One fuzzer for its time, restarted after each fault. New inputs go to a scratch corpus, never to the committed one.
fuzz_for() {
    local fuzzer=$1 seconds=$2 results=$3
    local name=${fuzzer##*/fuzz_}
    local scratch log
    scratch=$(mktemp -d)
    log=$scratch.log
    # shellcheck disable=SC2064
    trap "rm -rf '$scratch' '$log'" EXIT
    local end=$((SECONDS + seconds)) runs=0 faults=0 ran status
    while :; do
        status=0
        "$fuzzer" -max_total_time=$((end > SECONDS ? end - SECONDS : 1)) -timeout=60 -rss_limit_mb=2048 \
            -print_final_stats=1 -artifact_prefix="build/fuzz/faults/$name-" "$scratch" "fuzz/corpus/$name" \
            >"$log" 2>&1 || status=$?
        ran=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        runs=$((runs + ${ran:-0}))
        ((status != 0)) || break
        faults=$((faults + 1))
        echo "fuzz_$name found a fault; its input and report are in build/fuzz/faults:" >&2
        grep --max-count=1 --extended-regexp 'ERROR|Broken|SUMMARY' "$log" >&2 || true
        cp "$log" "build/fuzz/faults/$name-report-$faults.txt"
        ((SECONDS < end)) || break
    done
    echo "$name $runs $faults" >"$results/$name"
}

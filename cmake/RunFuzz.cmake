# Runs a fuzz target (dizid_add_fuzz) for a bounded time from a fresh seed corpus.  Crash inputs
# land in WORK/artifacts; copy the ones worth keeping to the target's regression folder (for the
# capability parsers tests/fixtures/capability/fuzz-regressions).
file(REMOVE_RECURSE "${WORK}/corpus")
file(MAKE_DIRECTORY "${WORK}/corpus" "${WORK}/artifacts")
execute_process(COMMAND "${SEEDS}" "${WORK}/corpus" RESULT_VARIABLE seeded)
if(NOT seeded EQUAL 0)
    message(FATAL_ERROR "writing the seed corpus failed: ${seeded}")
endif()
execute_process(
    COMMAND "${FUZZER}" "${WORK}/corpus" -dict=${DICTIONARY} -max_total_time=${SECONDS} -max_len=16384
            -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix=${WORK}/artifacts/
    RESULT_VARIABLE fuzzed)
if(NOT fuzzed EQUAL 0)
    message(FATAL_ERROR "the fuzz target failed (${fuzzed}); see ${WORK}/artifacts")
endif()

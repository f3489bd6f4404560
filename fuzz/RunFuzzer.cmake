# Runs one fuzzer for a bounded time:
# cmake -DFUZZER=... -DSEEDS=... -DWORK=... [-DSEED=file] -P RunFuzzer.cmake
# FIGURAS_FUZZ_SECONDS in the environment sets the time (20 s by default).
# New inputs go into WORK, emptied first, so the committed seeds never grow.

if(DEFINED ENV{FIGURAS_FUZZ_SECONDS})
    set(seconds $ENV{FIGURAS_FUZZ_SECONDS})
else()
    set(seconds 20)
endif()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus)
if(SEED)
    file(COPY ${SEED} DESTINATION ${WORK}/corpus)
endif()

# -max_len reaches past the 4096-character message limit even in multi-byte text.
execute_process(
    COMMAND ${FUZZER} -max_total_time=${seconds} -timeout=10 -max_len=16384
        -print_final_stats=1 -artifact_prefix=${WORK}/ ${WORK}/corpus ${SEEDS}
    RESULT_VARIABLE result)

if(NOT result EQUAL 0)
    file(GLOB findings ${WORK}/crash-* ${WORK}/leak-* ${WORK}/timeout-* ${WORK}/oom-*)
    message(FATAL_ERROR "The fuzzer failed (exit ${result}). Replay with: ${FUZZER} ${findings}")
endif()

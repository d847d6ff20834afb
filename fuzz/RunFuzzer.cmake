# Runs one libFuzzer target for a bounded time, as a CTest test:
#   cmake -DFUZZER=... -DSEEDS=... -DSCRATCH=... -DFINDINGS=... -DSECONDS=... [-DDICT=...] -P RunFuzzer.cmake
# The scratch corpus starts empty on every run and comes first, so that
# libFuzzer writes new inputs there and never into the committed seeds.
foreach(var FUZZER SEEDS SCRATCH FINDINGS SECONDS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "RunFuzzer.cmake: ${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${SCRATCH}" "${FINDINGS}")
file(MAKE_DIRECTORY "${SCRATCH}" "${FINDINGS}")

set(options -seed=1 -max_total_time=${SECONDS} -timeout=10 -print_final_stats=1
            -artifact_prefix=${FINDINGS}/)
if(DICT)
  list(APPEND options -dict=${DICT})
endif()

execute_process(COMMAND "${FUZZER}" ${options} "${SCRATCH}" "${SEEDS}" RESULT_VARIABLE result)
file(GLOB findings "${FINDINGS}/*")
if(NOT result EQUAL 0 OR findings)
  message(FATAL_ERROR "${FUZZER} failed (exit ${result}); findings: ${findings}")
endif()

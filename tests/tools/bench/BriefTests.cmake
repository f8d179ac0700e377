# Run by ctest as it reads the tests: adds the test bench.NAME for each benchmark of BENCH, by the
# names it has in a brief run, where the counts of iterations in them are cut.
execute_process(COMMAND ${CMAKE} -E env DEEPWARD_BENCH_BRIEF=1 ${BENCH}
                        --benchmark_list_tests
                OUTPUT_VARIABLE names RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    # A program that cannot even list its benchmarks fails as a test, saying why.
    add_test(bench.list ${BENCH} --benchmark_list_tests)
    return()
endif()
string(REGEX REPLACE "\n$" "" names "${names}")
string(REPLACE "\n" ";" names "${names}")
foreach(name IN LISTS names)
    add_test(bench.${name} ${PYTHON} -B ${RUNNER} ${BENCH} ${name})
    set_tests_properties(bench.${name} PROPERTIES WORKING_DIRECTORY ${REPOSITORY})
endforeach()

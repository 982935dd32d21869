# cmake -P: configures probe/ with a test-title key and a Reading key that hold double quotes and backslashes,
# builds it and runs it with the keys' bytes in hexadecimal; the probe compares them with the generated header and
# decrypts with the header's keys.
set(title_key [=[tt"key\with\"quote\24byt]=])
set(reading_key [=[reading"content\key\"ends\\32by!]=])

file(REMOVE_RECURSE "${PROBE_BINARY_DIR}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${KOBALIN_SOURCE_DIR}/tests/unit/settings/probe" -B "${PROBE_BINARY_DIR}"
          -G "${PROBE_GENERATOR}" "-DCMAKE_CXX_COMPILER_LAUNCHER=${PROBE_LAUNCHER}"
          "-DKOBALIN_SOURCE_DIR=${KOBALIN_SOURCE_DIR}"
          "-DKOBALIN_TEST_TITLE_KEY=${title_key}" "-DKOBALIN_READING_CONTENT_KEY=${reading_key}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "configuring with the escaped keys failed (${status})")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${PROBE_BINARY_DIR}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "building with the escaped keys failed (${status})")
endif()

string(HEX "${title_key}" title_hex)
string(HEX "${reading_key}" reading_hex)
execute_process(COMMAND "${PROBE_BINARY_DIR}/settings_probe" ${title_hex} ${reading_hex} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the header's keys differ from the configured ones (${status})")
endif()

# The layering check: every #include in src/ must be one that tools/layering/modules.txt allows.
if(BRINEWICK_TESTS)
  find_package(Python3 COMPONENTS Interpreter REQUIRED)
  add_test(NAME LayeringCheck
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/layering/check_layering.py
            ${PROJECT_SOURCE_DIR}/tools/layering/modules.txt ${PROJECT_SOURCE_DIR}/src)
  add_test(NAME LayeringCheckerRefusals
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/layering/check_layering_test.py)
endif()

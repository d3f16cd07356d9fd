set(QV_EMPTY_MAIN ${CMAKE_BINARY_DIR}/empty_main.cpp)
file(CONFIGURE OUTPUT ${QV_EMPTY_MAIN} CONTENT "int main() {}\n")

# qv_floor(<folder> [USES <targets>...] [HIDES <targets>...])
#
# Makes the library qv_<last part of folder> from every source in the folder. USES is what its headers and sources
# stand on; HIDES is what only its sources see.
function(qv_floor folder)
    cmake_parse_arguments(PARSE_ARGV 1 floor "" "" "USES;HIDES")
    cmake_path(GET folder FILENAME name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    add_library(qv_${name} STATIC ${sources})
    set_target_properties(qv_${name} PROPERTIES AUTOMOC ON)
    target_include_directories(qv_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(qv_${name} PUBLIC ${floor_USES} PRIVATE ${floor_HIDES})

    if(QV_TESTS)
        # Linking the whole library against what it declares fails as soon as it calls upward.
        add_executable(qv_${name}_stands_alone ${QV_EMPTY_MAIN})
        set_target_properties(qv_${name}_stands_alone PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/floors)
        target_link_libraries(qv_${name}_stands_alone PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,qv_${name}>")
    endif()
endfunction()

# A library that the program loads when it is first needed (platform/os/Modules.h), so that the start does without what
# it links. The floor named by FOR learns the module's file name as the definition <DEFINE>_NAME. The program seeks it
# beside itself, and installed in lib/qv beside its bin folder; the tests' executables find it beside them, too.
function(qv_module name)
    cmake_parse_arguments(PARSE_ARGV 1 module "" "FOR;DEFINE" "SOURCES;USES")
    add_library(${name} MODULE ${module_SOURCES})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE ${module_USES})
    set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
    target_compile_definitions(${module_FOR} PRIVATE ${module_DEFINE}_NAME="$<TARGET_FILE_NAME:${name}>")
    add_dependencies(${module_FOR} ${name})
    install(TARGETS ${name} LIBRARY DESTINATION lib/qv) # platform/os/Modules.h: kInstalledModules

    if(QV_TESTS)
        add_custom_command(TARGET ${name} POST_BUILD
            COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/tests
            COMMAND ${CMAKE_COMMAND} -E create_symlink $<TARGET_FILE:${name}>
                    ${CMAKE_BINARY_DIR}/tests/$<TARGET_FILE_NAME:${name}>)
    endif()
endfunction()

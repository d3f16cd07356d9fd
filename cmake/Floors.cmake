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

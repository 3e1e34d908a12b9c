# find_package(Pemblor): the tables of a firmware project made by pemblor-cli as part of its
# build, and made again only when a picture, a manifest or an option changes.
#
#   find_package(Pemblor REQUIRED)
#   pemblor_add_tables(firmware MANIFEST pemblor.toml)
#   pemblor_add_image(firmware logo.png TARGET_DISPLAY u8g2)
#
# Installed, this file finds the pemblor-cli installed beside it. From a source tree
# (-DPemblor_DIR=.../pemblor/cmake) give the program with -DPEMBLOR_CLI=.../pemblor-cli, or have
# it on the PATH.
cmake_minimum_required(VERSION 3.20)  # DEPFILE with the Makefile generators

if(NOT PEMBLOR_CLI)
    find_program(PEMBLOR_CLI pemblor-cli HINTS "${CMAKE_CURRENT_LIST_DIR}/../../../bin"
                 NO_DEFAULT_PATH)
    find_program(PEMBLOR_CLI pemblor-cli)
endif()
if(NOT PEMBLOR_CLI)
    set(Pemblor_FOUND FALSE)
    set(Pemblor_NOT_FOUND_MESSAGE "no se encuentra pemblor-cli: dé su ruta con -DPEMBLOR_CLI=")
    return()
endif()

# pemblor_add_tables(TARGET [MANIFEST pemblor.toml] [OUTPUT_DIRECTORY DIR])
# Every table of the manifest (relative paths: to the current source folder) is made in
# OUTPUT_DIRECTORY (the current binary folder by default), which TARGET gets as an include
# folder, so its sources "#include "logo.c"". Each table has its own rule and depfile: a changed
# picture makes its table again and recompiles what includes it, nothing changed makes nothing.
function(pemblor_add_tables target)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "MANIFEST;OUTPUT_DIRECTORY" "")
    if(NOT ARG_MANIFEST)
        set(ARG_MANIFEST pemblor.toml)
    endif()
    if(NOT ARG_OUTPUT_DIRECTORY)
        set(ARG_OUTPUT_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
    endif()
    get_filename_component(manifest "${ARG_MANIFEST}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    get_filename_component(outputs_dir "${ARG_OUTPUT_DIRECTORY}" ABSOLUTE
                           BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
    # The outputs are known at configure time; a changed manifest configures again.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${manifest}")
    execute_process(COMMAND "${PEMBLOR_CLI}" build "${manifest}" --output-dir "${outputs_dir}"
                            --outputs
                    OUTPUT_VARIABLE listed ERROR_VARIABLE errors RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "pemblor_add_tables: ${errors}")
    endif()
    string(REPLACE "\n" ";" listed "${listed}")
    set(outputs "")
    foreach(output IN LISTS listed)
        if(output STREQUAL "")
            continue()
        endif()
        string(MD5 key "${output}")
        set(depfile "${CMAKE_CURRENT_BINARY_DIR}/pemblor-deps/${key}.d")
        add_custom_command(
            OUTPUT "${output}"
            COMMAND "${PEMBLOR_CLI}" build "${manifest}" --output-dir "${outputs_dir}"
                    --table "${output}" --depfile "${depfile}"
            DEPENDS "${manifest}"
            DEPFILE "${depfile}"
            COMMENT "pemblor: ${output}"
            VERBATIM)
        list(APPEND outputs "${output}")
    endforeach()
    # One target of tables per call: TARGET builds after them.
    get_property(count GLOBAL PROPERTY PEMBLOR_TABLE_SETS)
    if(NOT count)
        set(count 0)
    endif()
    math(EXPR count "${count} + 1")
    set_property(GLOBAL PROPERTY PEMBLOR_TABLE_SETS ${count})
    add_custom_target(${target}_pemblor_tables_${count} DEPENDS ${outputs})
    add_dependencies(${target} ${target}_pemblor_tables_${count})
    target_include_directories(${target} PRIVATE "${outputs_dir}")
endfunction()

# pemblor_add_image(TARGET PICTURE [TARGET_DISPLAY NAME] [OUTPUT FILE] [NAME TABLE_NAME]
#                   [KIND image|gif] [OPTIONS "key = value" ...])
# One picture's table, the same as a manifest of one [[table]] (OPTIONS are its lines:
# "dither = \"atkinson\""). OUTPUT is the picture's name with .c by default.
function(pemblor_add_image target picture)
    cmake_parse_arguments(PARSE_ARGV 2 ARG "" "TARGET_DISPLAY;OUTPUT;NAME;KIND" "OPTIONS")
    get_filename_component(input "${picture}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    get_filename_component(stem "${picture}" NAME_WE)
    if(NOT ARG_OUTPUT)
        set(ARG_OUTPUT "${stem}.c")
        if(ARG_TARGET_DISPLAY STREQUAL "xbm")
            set(ARG_OUTPUT "${stem}.xbm")
        endif()
    endif()
    if(NOT ARG_KIND)
        set(ARG_KIND image)
    endif()
    # TOML strings: a backslash and a quote escaped.
    set(lines "")
    foreach(pair "input;${input}" "output;${ARG_OUTPUT}" "kind;${ARG_KIND}"
                 "target;${ARG_TARGET_DISPLAY}" "name;${ARG_NAME}")
        list(GET pair 0 key)
        string(LENGTH "${key};" skip)
        string(SUBSTRING "${pair}" ${skip} -1 value)
        if(value STREQUAL "")
            continue()
        endif()
        string(REPLACE "\\" "\\\\" value "${value}")
        string(REPLACE "\"" "\\\"" value "${value}")
        string(APPEND lines "${key} = \"${value}\"\n")
    endforeach()
    foreach(option IN LISTS ARG_OPTIONS)
        string(APPEND lines "${option}\n")
    endforeach()
    string(MD5 key "${input}|${ARG_OUTPUT}")
    set(manifest "${CMAKE_CURRENT_BINARY_DIR}/pemblor-images/${stem}-${key}.toml")
    # Written only when it changes, so a new configure does not make the table again.
    file(CONFIGURE OUTPUT "${manifest}" CONTENT "[[table]]\n${lines}" @ONLY)
    pemblor_add_tables(${target} MANIFEST "${manifest}" OUTPUT_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
endfunction()

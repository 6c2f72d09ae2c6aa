find_program(M68K_AS m68k-linux-gnu-as REQUIRED)
find_program(M68K_LD m68k-linux-gnu-ld REQUIRED)

# vexil_rom(IMAGE SOURCE file BASE address [DEPENDS files...])
# Assembles a 68000 source into a ROM image for that address. Its variables lie in RAM from 0x1000 on.
function(vexil_rom image)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "SOURCE;BASE" "DEPENDS")
    cmake_path(GET image STEM name)
    set(includes ${PROJECT_SOURCE_DIR}/tests/rom)
    add_custom_command(
        OUTPUT ${image}
        COMMAND ${M68K_AS} -m68000 --register-prefix-optional --fatal-warnings -I ${includes}
                -o ${name}.o ${CMAKE_CURRENT_SOURCE_DIR}/${arg_SOURCE}
        COMMAND ${M68K_LD} -T ${includes}/rom.ld --defsym ROM_BASE=${arg_BASE} -o ${image} ${name}.o
        DEPENDS ${arg_SOURCE} ${includes}/st.inc ${includes}/rom.ld ${arg_DEPENDS}
        VERBATIM)
endfunction()

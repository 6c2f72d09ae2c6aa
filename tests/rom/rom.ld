OUTPUT_FORMAT(binary)
SECTIONS {
    .bss 0x1000 (NOLOAD) : { *(.bss) }
    .text ROM_BASE : { *(.text) . = ALIGN(2); }
}

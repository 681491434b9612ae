/* Ends the program's code proper at a huge page (engine/host/huge_pages.h): the marker section
   that the huge-page code brings, aligned to 2 MiB, is placed right after it. */
SECTIONS {
  .text.code_end : { KEEP(*(.text.code_end)) }
} INSERT AFTER .text;

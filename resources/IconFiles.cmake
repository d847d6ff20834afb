# Makes one icon file from the XPM drawings with Debian's image tools:
#
#   cmake -DFORMAT=png -DOUTPUT=x.png -DINPUTS=x.xpm -DXPMTOPPM=... -DPNMTOPNG=... -P IconFiles.cmake
#   cmake -DFORMAT=ico -DOUTPUT=x.ico "-DINPUTS=a.png;b.png" -DICOTOOL=... -P IconFiles.cmake
#
# netpbm turns an XPM into a PNG (colours and transparency); icoutils packs
# PNGs into a Windows icon of 4-bit images with their transparency masks.
# Every step writes beside the target and the last renames, so that a failed
# run never leaves a file the build would take as up to date.
cmake_minimum_required(VERSION 3.25)

set(partial ${OUTPUT}.partial)
file(REMOVE ${partial})

if(FORMAT STREQUAL "png")
  set(pixels ${OUTPUT}.ppm)
  set(mask ${OUTPUT}.mask.pbm)
  execute_process(COMMAND ${XPMTOPPM} --alphaout=${mask} ${INPUTS}
    OUTPUT_FILE ${pixels} COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${PNMTOPNG} -alpha=${mask} ${pixels}
    OUTPUT_FILE ${partial} COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE ${pixels} ${mask})
elseif(FORMAT STREQUAL "ico")
  execute_process(COMMAND ${ICOTOOL} --create --bit-depth=4 --output=${partial} ${INPUTS}
    COMMAND_ERROR_IS_FATAL ANY)
else()
  message(FATAL_ERROR "FORMAT must be png or ico, not \"${FORMAT}\"")
endif()

file(RENAME ${partial} ${OUTPUT})

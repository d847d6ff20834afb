# Fails when the workbench library links anything of Qt. (What its sources
# include is checked with the rest of the layering, in IncludeRules.cmake.)
file(READ "${LINK_LINE}" links)
message(STATUS "workbench links: ${links}")
if(links MATCHES "Qt")
  message(FATAL_ERROR "the workbench links Qt: ${links}")
endif()

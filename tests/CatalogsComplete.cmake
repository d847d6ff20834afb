# Fails when a language's catalogs lack a translation of a text the sources
# mark today, or hold one that does not fit its sentence (a lost or extra
# %1, a wrong plural header): the core's .po against a template made fresh
# from the sources (msgfmt --check --statistics), the windows' .ts brought up
# to date by lupdate in a scratch copy and built by lrelease.
#   SOURCE_DIR, WORK_DIR, POT, LANGUAGES, MSGMERGE, MSGFMT, LUPDATE, LRELEASE
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(problems "")
foreach(language IN LISTS LANGUAGES)
  set(po ${WORK_DIR}/${language}.po)
  execute_process(COMMAND ${MSGMERGE} --quiet --no-fuzzy-matching --output-file=${po}
                          ${SOURCE_DIR}/po/${language}.po ${POT}
    RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    string(APPEND problems "po/${language}.po does not merge with the sources' sentences: ${errors}\n")
    continue()
  endif()
  execute_process(COMMAND ${MSGFMT} --check --statistics --output-file=/dev/null ${po}
    RESULT_VARIABLE result ERROR_VARIABLE statistics)
  string(STRIP "${statistics}" statistics)
  if(NOT result EQUAL 0 OR statistics MATCHES "untranslated|fuzzy")
    # Name the sentences that have no translation yet.
    execute_process(COMMAND msgattrib --untranslated --no-wrap ${po} OUTPUT_VARIABLE untranslated)
    string(REGEX MATCHALL "\nmsgid \"[^\"\n][^\n]*" missing "${untranslated}")
    string(APPEND problems "po/${language}.po: ${statistics}${missing}\n")
  endif()

  set(ts ${WORK_DIR}/brevanta_${language}.ts)
  configure_file(${SOURCE_DIR}/translations/brevanta_${language}.ts ${ts} COPYONLY)
  execute_process(COMMAND ${LUPDATE} -silent -no-obsolete -locations none ${SOURCE_DIR}/windows -ts ${ts}
    RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    string(APPEND problems "lupdate failed for brevanta_${language}.ts: ${errors}\n")
    continue()
  endif()
  execute_process(COMMAND ${LRELEASE} ${ts} -qm ${WORK_DIR}/brevanta_${language}.qm
    RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE errors)
  if(NOT result EQUAL 0 OR NOT report MATCHES "\\(([0-9]+) finished and 0 unfinished\\)" OR report MATCHES "untranslated")
    file(READ ${ts} catalog)
    string(REGEX MATCHALL "<source>[^<]*</source>\n[ ]*<translation type=\"unfinished\"" missing "${catalog}")
    string(REPLACE "<translation type=\"unfinished\"" "" missing "${missing}")
    string(APPEND problems "translations/brevanta_${language}.ts: ${report}${errors}\n  ${missing}\n")
  endif()
endforeach()
if(problems)
  message(FATAL_ERROR "incomplete catalogs (update them as README.md's Translating says):\n${problems}")
endif()

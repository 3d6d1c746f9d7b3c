# The windows' texts in German, French, Spanish, Italian and Portuguese: one
# Qt Linguist file a language, temporia_<code>.ts, kept up to date with the
# sources by scripts/update-translations.sh. Each program that shows them
# compiles them (lrelease) into its own resources, under :/i18n.
set(TEMPORIA_LANGUAGES de fr es it pt)
set(TEMPORIA_TS_FILES)
foreach(language IN LISTS TEMPORIA_LANGUAGES)
  list(APPEND TEMPORIA_TS_FILES ${CMAKE_CURRENT_LIST_DIR}/temporia_${language}.ts)
endforeach()

# Stored uncompressed: a translator reads the file where it lies in the
# program, nothing is unpacked at the start.
function(temporia_add_translations target)
  qt6_add_lrelease(${target} TS_FILES ${TEMPORIA_TS_FILES} QM_FILES_OUTPUT_VARIABLE qm_files OPTIONS -silent -nounfinished
                   NO_GLOBAL_TARGET)
  qt_add_resources(${target} "${target}_translations" PREFIX "/i18n" BASE ${CMAKE_CURRENT_BINARY_DIR}
                   OPTIONS --no-compress FILES ${qm_files})
endfunction()

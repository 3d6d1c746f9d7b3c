# The windows' texts in German, French, Spanish, Italian and Portuguese: one
# Qt Linguist file a language, temporia_<code>.ts, kept up to date with the
# sources by scripts/update-translations.sh. Each program that shows them
# compiles them (lrelease) into its own resources, under :/i18n.
set(TEMPORIA_LANGUAGES de fr es it pt)
set(TEMPORIA_TS_FILES)
foreach(language IN LISTS TEMPORIA_LANGUAGES)
  list(APPEND TEMPORIA_TS_FILES ${CMAKE_CURRENT_LIST_DIR}/temporia_${language}.ts)
endforeach()

# Stored with zlib, as the photographs are: the texts are UTF-16 and shrink
# to a third, and a translator unpacks its language's file (some 40 kB) only
# when one other than English is spoken. zlib is in memory already; rcc's
# default, zstd, would page in that library's code for it.
function(temporia_add_translations target)
  qt6_add_lrelease(${target} TS_FILES ${TEMPORIA_TS_FILES} QM_FILES_OUTPUT_VARIABLE qm_files OPTIONS -silent -nounfinished
                   NO_GLOBAL_TARGET)
  qt_add_resources(${target} "${target}_translations" PREFIX "/i18n" BASE ${CMAKE_CURRENT_BINARY_DIR}
                   OPTIONS --threshold 0 --compress 9 --compress-algo zlib FILES ${qm_files})
endfunction()

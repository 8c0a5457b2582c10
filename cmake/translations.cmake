# The program's catalogues: every text of the program goes through tr() in
# English, and translations/tabro_<language>.ts holds its translations. They
# are compiled at build time and built into tabro_app as resources under
# :/i18n, where the program loads the one of the user's language.
#
# After a change of the program's texts, the catalogues are brought up to date
# with the sources by
#     cmake --build build --target update_translations
# which adds the new texts as unfinished and drops the ones gone; the test
# tst_translations lists every text still waiting for a translation.
file(GLOB_RECURSE tabro_translated_sources CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)
set(TABRO_TS_FILES ${PROJECT_SOURCE_DIR}/translations/tabro_de.ts)
# Without line numbers the catalogues change only where the texts do.
set(TABRO_LUPDATE_OPTIONS -locations none -no-obsolete)
qt_add_translations(tabro_app
  TS_FILES ${TABRO_TS_FILES}
  SOURCES ${tabro_translated_sources}
  RESOURCE_PREFIX /i18n
  LUPDATE_OPTIONS ${TABRO_LUPDATE_OPTIONS})

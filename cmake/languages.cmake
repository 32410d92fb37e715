# The languages the program speaks besides English: one Qt Linguist source in translations/ for
# each, addition-calculator_<language>.ts, as Qt Linguist names the language ("de", "pt_BR"). The
# table every window reads, the package's metadata and the locale tests all take them from here,
# so a new source reaches every window.
file(GLOB TRANSLATION_SOURCES CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/translations/addition-calculator_*.ts)
set(LANGUAGES)
foreach(source IN LISTS TRANSLATION_SOURCES)
    string(REGEX REPLACE "^.*/addition-calculator_(.+)\\.ts$" "\\1" language ${source})
    list(APPEND LANGUAGES ${language})
endforeach()

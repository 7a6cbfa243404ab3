# Writes INPUT (a script) into OUTPUT as the C++ string constant the host injects into pages.
file(READ ${INPUT} script)
file(WRITE ${OUTPUT} "// Generated from host_page_api.js; do not edit.\nnamespace pelicorva::host::gtk {\nextern const char* const kHostPageApiScript;\nconst char* const kHostPageApiScript = R\"pelicorva_script(${script})pelicorva_script\";\n}\n")

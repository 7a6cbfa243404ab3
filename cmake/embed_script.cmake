# Writes INPUT (a script) into OUTPUT as the C++ string constant NAME that the host injects into pages.
file(READ ${INPUT} script)
get_filename_component(source ${INPUT} NAME)
file(WRITE ${OUTPUT} "// Generated from ${source}; do not edit.\nnamespace pelicorva::host::gtk {\nextern const char* const ${NAME};\nconst char* const ${NAME} = R\"pelicorva_script(${script})pelicorva_script\";\n}\n")

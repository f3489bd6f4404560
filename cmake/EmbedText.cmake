# Writes OUTPUT, a C++ source defining the std::string_view SYMBOL over the
# bytes of INPUT, so that a text file travels inside the program.
file(READ ${INPUT} bytes HEX)
string(LENGTH "${bytes}" length)
math(EXPR size "${length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${bytes}")
file(WRITE ${OUTPUT}
    "#include <string_view>\n"
    "namespace { const char data[] = {${bytes} 0}; }\n"
    "extern const std::string_view ${SYMBOL};\n"
    "const std::string_view ${SYMBOL}(data, ${size});\n")

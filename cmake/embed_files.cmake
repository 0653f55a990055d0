# Writes a C++ source that holds every given file as a string, keyed by its path
# below ROOT, so the programs read their data without touching the disk.
set(body "// Generated at build time from the district data files.\n#include <map>\n#include <string>\n#include <string_view>\nnamespace district {\nconst std::map<std::string, std::string_view>& embeddedDataFiles() {\n  static const std::map<std::string, std::string_view> files = {\n")
foreach(f ${FILES})
  file(RELATIVE_PATH rel ${ROOT} ${f})
  file(READ ${f} hex HEX)
  string(LENGTH "${hex}" hexlen)
  math(EXPR bytes "${hexlen} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," chars "${hex}")
  set(body "${body}    {\"${rel}\", [] { static const char d[] = {${chars} 0}; return std::string_view(d, ${bytes}); }()},\n")
endforeach()
set(body "${body}  };\n  return files;\n}\n}  // namespace district\n")
file(WRITE ${OUT}.tmp "${body}")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)

# Finishes the browser build's site once the page is linked (cmake -P, from cmake/WebApp.cmake):
#   -DSITE=build-web -DWEB_DIR=<source>/web
# Copies the manifest, writes the service worker with the build's version (a hash of every
# file it keeps) and their list, lists the site's files in site-files.txt (for a server and the
# page's test), and keeps a brotli and a gzip copy beside each file worth compressing, for a
# server that sends those as they are.
find_program(BROTLI brotli REQUIRED)
find_program(GZIP gzip REQUIRED)

configure_file(${WEB_DIR}/manifest.webmanifest ${SITE}/manifest.webmanifest COPYONLY)

set(files index.html index.js index.wasm index.data manifest.webmanifest)
file(GLOB_RECURSE kept RELATIVE ${SITE} ${SITE}/icons/*.png ${SITE}/later/*)
list(SORT kept)
list(APPEND files ${kept})

set(hashes "")
set(quoted "\"./\"")
foreach(file ${files})
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND hashes "${hash} ${file}\n")
  string(APPEND quoted ",\n  \"${file}\"")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 VERSION)
set(FILES "[\n  ${quoted},\n]")
configure_file(${WEB_DIR}/sw.js ${SITE}/sw.js @ONLY)

list(APPEND files sw.js)
list(JOIN files "\n" listed)
file(WRITE ${SITE}/site-files.txt "${listed}\n")

foreach(file ${files})
  if(NOT file MATCHES "\\.(html|js|wasm|data|webmanifest)$")
    continue()  # PNG and OGG are compressed already
  endif()
  set(path ${SITE}/${file})
  if(NOT EXISTS ${path}.br OR ${path} IS_NEWER_THAN ${path}.br)
    execute_process(COMMAND ${BROTLI} -q 11 -f -o ${path}.br ${path} COMMAND_ERROR_IS_FATAL ANY)
  endif()
  if(NOT EXISTS ${path}.gz OR ${path} IS_NEWER_THAN ${path}.gz)
    execute_process(COMMAND ${GZIP} -9 -n -k -f ${path} COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()

# Copies every file below QUELLE to ZIEL where ZIEL does not have it yet.
file(GLOB_RECURSE dateien RELATIVE ${QUELLE} ${QUELLE}/*)
foreach(datei ${dateien})
  if(NOT EXISTS ${ZIEL}/${datei})
    get_filename_component(ordner ${ZIEL}/${datei} DIRECTORY)
    file(MAKE_DIRECTORY ${ordner})
    file(COPY ${QUELLE}/${datei} DESTINATION ${ordner})
  endif()
endforeach()
# Folders the programs write into, also when the shipped data has none there.
foreach(ordner makros pluginausgabe plugins scripts codelisten struktur syntax)
  file(MAKE_DIRECTORY ${ZIEL}/${ordner})
endforeach()

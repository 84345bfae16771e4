# fountain_web_page(TARGET FOLDER): makes the web program TARGET a page in FOLDER, beside the
# page's own files from web/ (index.html, its script, style and icon): FOLDER/fountain.js and
# fountain.wasm, which index.html loads.
function(fountain_web_page target folder)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME fountain SUFFIX .js
    RUNTIME_OUTPUT_DIRECTORY ${folder}
    LINK_DEPENDS ${PROJECT_SOURCE_DIR}/kit/web/ofAppWebWindow.js)
  target_link_options(${target} PRIVATE -sENVIRONMENT=web)
  foreach(file index.html page.js page.css favicon.png)
    configure_file(${PROJECT_SOURCE_DIR}/web/${file} ${folder}/${file} COPYONLY)
  endforeach()
endfunction()

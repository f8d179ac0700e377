# The content build runs every time and returns at once when nothing changed (docs/content.md).
add_custom_target(content ALL
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/content/build.py
          --output ${PROJECT_BINARY_DIR} --repack $<TARGET_FILE:deepward-repack>
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Building the content"
  VERBATIM)

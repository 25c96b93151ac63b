# The custom dictionary starts empty; words the user adds are kept, so never overwrite it.
if(NOT EXISTS "${DCT}")
  file(WRITE "${DCT}" "")
endif()

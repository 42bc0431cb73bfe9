# The addresses that a publisher fills in. An empty address opens or fetches nothing.
# Code reads them from the header "BuildSettings.h", by linking `build_settings`.

set(DUNMARROW_GOOGLE_PLAY_LINK "" CACHE STRING "The game's page in the GooglePlay store")
set(DUNMARROW_AMAZON_LINK "" CACHE STRING "The game's page in the Amazon store")
set(DUNMARROW_APP_STORE_LINK "" CACHE STRING "The game's page in the AppStore store")
# By default the game's own address, which the desktop answers with the videos in Data/Walkthrough.
set(DUNMARROW_VIDEO_SITE "dunmarrow://walkthrough" CACHE STRING "Scheme and host of the site that shows the walkthrough videos")
set(DUNMARROW_CATALOGUE_HOST "" CACHE STRING "Scheme and host that serve the more-games catalogue")

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in settings/BuildSettings.h @ONLY ESCAPE_QUOTES)
add_library(build_settings INTERFACE)
target_include_directories(build_settings INTERFACE ${PROJECT_BINARY_DIR}/settings)

# The game's settings. Change one with, say: cmake --preset release -DQUILL_DEVELOPER_MENU=ON
set(QUILL_SAVE_PASSWORD "t4Vw9qLx2RmB7cZe5" CACHE STRING "Encrypts the save file; old saves need the old one")
set(QUILL_ACCOUNT_PASSWORD "h8Kd3sNy6GpW1fUa4" CACHE STRING "The password of every player's account")
set(QUILL_UNREGISTERED_MARKER "UnregisteredName0" CACHE STRING "The player's name until registration")
set(QUILL_BACKEND_URL "" CACHE STRING "The ranking server; empty for the built-in backend")
set(QUILL_APPLICATION_KEY "quillgems" CACHE STRING "Sent to the ranking server with every request")
set(QUILL_AD_IDENTIFIER "quillgems" CACHE STRING "The game's identifier at the ads client")
set(QUILL_AD_UNIT "rewarded-video" CACHE STRING "The ad unit of the rewarded video")
option(QUILL_DEVELOPER_MENU "Offer the developer menu" OFF)

configure_file("${PROJECT_SOURCE_DIR}/src/app/built_settings.h.in"
               "${PROJECT_BINARY_DIR}/generated/app/built_settings.h")

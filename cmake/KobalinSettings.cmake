# Deployment settings, fixed at build time. Each is a cache variable KOBALIN_<NAME>; the defaults point at the
# reference service on 127.0.0.1 with its development keys, so a default build runs the demo.
set(KOBALIN_SERVICE_PORT "8787" CACHE STRING "Port of the reference service the default addresses point at")
set(_local "http://127.0.0.1:${KOBALIN_SERVICE_PORT}")

set(KOBALIN_MAIN_BASE_URL "${_local}" CACHE STRING "Main service base address")
set(KOBALIN_WEB_API_BASE_URL "${_local}" CACHE STRING "Web interface base address")
set(KOBALIN_WEB_SITE_BASE_URL "${_local}/site" CACHE STRING "Product web pages")
set(KOBALIN_KNOWLEDGE_SITE_BASE_URL "${_local}/knowledge" CACHE STRING "Study-article site")
set(KOBALIN_LEGACY_CONTENT_BASE_URL "${_local}/legacy" CACHE STRING "Former content server prefix of catalogue links")
set(KOBALIN_SIGN_IN_TERMS_URL "${_local}/site/term-of-use" CACHE STRING "Terms link of the sign-in screen")
set(KOBALIN_SIGN_IN_PRIVACY_URL "${_local}/site/privacy-policy" CACHE STRING "Privacy link of the sign-in screen")
set(KOBALIN_ADMIN_CHAT_URL "${_local}/site/chat/admin" CACHE STRING "Chat with the administrators")
set(KOBALIN_SUPPORT_CHAT_URL "${_local}/site/chat/support" CACHE STRING "Support chat")
set(KOBALIN_WEB_TRANSLATOR_URL "${_local}/site/translate" CACHE STRING "Web translator")
set(KOBALIN_VOCAB_CHAT_URL "${_local}/site/chat/vocab" CACHE STRING "Vocabulary chat")

set(KOBALIN_TEST_TITLE_KEY "kobalin-dev-title-key-24" CACHE STRING "AES-192 key text of test titles (24 characters)")
set(KOBALIN_LISTENING_CONTENT_KEY "kobalin-dev-listening-content-32" CACHE STRING "AES-256 key text (32 characters)")
set(KOBALIN_READING_CONTENT_KEY "kobalin-dev-reading-content-ke32" CACHE STRING "AES-256 key text (32 characters)")
set(KOBALIN_QUIZ_TITLE_KEY "kobalin-dev-quiz-title-key-00032" CACHE STRING "AES-256 key text (32 characters)")
set(KOBALIN_FINISHED_QUIZ_KEY "kobalin-dev-finished-quiz-key-32" CACHE STRING "AES-256 key text (32 characters)")

set(KOBALIN_CLOUD_API_KEY "kobalin-dev-api-key" CACHE STRING "Cloud project option: API key")
set(KOBALIN_CLOUD_APP_ID "1:000000000000:desktop:kobalin" CACHE STRING "Cloud project option: application identifier")
set(KOBALIN_CLOUD_MESSAGING_SENDER_ID "000000000000" CACHE STRING "Cloud project option: messaging sender identifier")
set(KOBALIN_CLOUD_PROJECT_ID "kobalin-dev" CACHE STRING "Cloud project option: project identifier")
set(KOBALIN_CLOUD_STORAGE_BUCKET "kobalin-dev.appspot.com" CACHE STRING "Cloud project option: storage bucket")
set(KOBALIN_CLOUD_BUNDLE_ID "org.kobalin.desktop" CACHE STRING "Cloud project option: bundle identifier")

foreach(key TEST_TITLE_KEY:24 LISTENING_CONTENT_KEY:32 READING_CONTENT_KEY:32 QUIZ_TITLE_KEY:32 FINISHED_QUIZ_KEY:32)
  string(REPLACE ":" ";" pair "${key}")
  list(GET pair 0 name)
  list(GET pair 1 want)
  string(LENGTH "${KOBALIN_${name}}" have)
  if(NOT have EQUAL want)
    message(FATAL_ERROR "KOBALIN_${name} must be ${want} characters long, not ${have}")
  endif()
endforeach()

# The texts go into the header as C++ string literals. Backslashes, double quotes and line breaks are escaped there,
# so a key or an address holding them builds and keeps its exact bytes. The escaped copies shadow the cache
# variables inside this function only.
function(kobalin_write_settings_header template output)
  foreach(name IN LISTS ARGN)
    set(text "${${name}}")
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    string(REPLACE "\n" "\\n" text "${text}")
    string(REPLACE "\r" "\\r" text "${text}")
    set(${name} "${text}")
  endforeach()
  configure_file(${template} ${output} @ONLY)
endfunction()

kobalin_write_settings_header(${CMAKE_CURRENT_LIST_DIR}/../app/settings/KobalinSettings.h.in
  ${CMAKE_BINARY_DIR}/generated/KobalinSettings.h
  KOBALIN_MAIN_BASE_URL KOBALIN_WEB_API_BASE_URL KOBALIN_WEB_SITE_BASE_URL KOBALIN_KNOWLEDGE_SITE_BASE_URL
  KOBALIN_LEGACY_CONTENT_BASE_URL KOBALIN_SIGN_IN_TERMS_URL KOBALIN_SIGN_IN_PRIVACY_URL KOBALIN_ADMIN_CHAT_URL
  KOBALIN_SUPPORT_CHAT_URL KOBALIN_WEB_TRANSLATOR_URL KOBALIN_VOCAB_CHAT_URL
  KOBALIN_TEST_TITLE_KEY KOBALIN_LISTENING_CONTENT_KEY KOBALIN_READING_CONTENT_KEY KOBALIN_QUIZ_TITLE_KEY
  KOBALIN_FINISHED_QUIZ_KEY
  KOBALIN_CLOUD_API_KEY KOBALIN_CLOUD_APP_ID KOBALIN_CLOUD_MESSAGING_SENDER_ID KOBALIN_CLOUD_PROJECT_ID
  KOBALIN_CLOUD_STORAGE_BUCKET KOBALIN_CLOUD_BUNDLE_ID)
add_library(KobalinSettings INTERFACE)
target_include_directories(KobalinSettings INTERFACE ${CMAKE_BINARY_DIR}/generated)

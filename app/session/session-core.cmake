# The reader of the message the pairing relay forwards: no QML, so it lives in KobalinCore (tested and fuzzed
# without a window). The pairing, session check and screens are in session.cmake (App).
target_sources(KobalinCore PRIVATE
  session/PairingMessage.h session/PairingMessage.cpp
)

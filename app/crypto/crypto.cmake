# Decryption of encrypted main-service payloads (OpenSSL 3 EVP). Pure C++ on Qt Core: part of KobalinCore.
target_sources(KobalinCore PRIVATE
  crypto/StrictDecoding.h crypto/StrictDecoding.cpp
  crypto/AesCbc.h crypto/AesCbc.cpp
  crypto/Decoders.h crypto/Decoders.cpp
  crypto/EncryptedEnvelope.h crypto/EncryptedEnvelope.cpp
)
# Requests whose answer is an encrypted list sit on the request conventions of App.
set(APP_CRYPTO_SOURCES
  crypto/EncryptedRequest.h crypto/EncryptedRequest.cpp
)

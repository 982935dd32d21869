#!/usr/bin/env bash
# Regenerates the seed corpora under corpus/ from the plaintext fixtures of the decryption tests. Seeds that hold
# ciphertexts are encrypted with the fuzz harness's own keys and IV (FuzzSupport.h), so they decode.
set -euo pipefail
cd "$(dirname "$0")"
plain=../tests/data/crypto/plain

title_key='fuzz-title-key-24-chars!'
content_key='fuzz-content-key-32-characters!!'
iv='000102030405060708090a0b0c0d0e0f'

hex() { printf '%s' "$1" | od -An -v -tx1 | tr -d ' \n'; }
# b64 <cipher> <key> <file>: one line of Base64 ciphertext
b64() { openssl enc "-$1" -e -nosalt -K "$(hex "$2")" -iv "$iv" -in "$3" | openssl base64 -A; }

rm -rf corpus
mkdir -p corpus/fuzz_decoders corpus/fuzz_payloads corpus/fuzz_records corpus/fuzz_envelope

# Selector bytes follow the Decoder enumeration of FuzzSupport.h.
seeds=(
  "0 aes-192-cbc $title_key title.json"
  "1 aes-256-cbc $content_key lc-question.json"
  "2 aes-256-cbc $content_key rc-section.json"
  "3 aes-256-cbc $content_key rc-quiz-list.json"
  "4 aes-256-cbc $content_key quiz-title.json"
  "5 aes-256-cbc $content_key finish-quiz.json"
  "6 aes-256-cbc $content_key fav-question.json"
)
for seed in "${seeds[@]}"; do
  read -r selector cipher key file <<< "$seed"
  name=${file%.json}
  { printf "\\x0$selector"; printf '%s\n' "$iv"; b64 "$cipher" "$key" "$plain/$file"; } > "corpus/fuzz_decoders/$name"
  { printf "\\x0$selector"; cat "$plain/$file"; } > "corpus/fuzz_payloads/$name"
  cp "$plain/$file" "corpus/fuzz_records/$name.json"
done
{ printf '\x01'; cat "$plain/bad-utf8.json"; } > corpus/fuzz_payloads/bad-utf8
printf '\x00%s\n%s' "${iv:0:31}" 'QUJD' > corpus/fuzz_decoders/odd-iv
printf '[{"title":"Question 10","score":1},{"title":"Question 2","score":0}]' > corpus/fuzz_records/scores.json
printf '[{"timeUse":{"userOnTime":""},"lisofanswer":[],"lisofscore":[]}]' > corpus/fuzz_records/records.json

printf '[{"user":"%s","data":["%s","%s",7]}]' "$iv" \
  "$(b64 aes-192-cbc "$title_key" "$plain/title.json")" \
  "$(b64 aes-256-cbc "$content_key" "$plain/rc-quiz-list.json")" > corpus/fuzz_envelope/mixed.json
printf '[{"user":"%s","data":[]}]' "$iv" > corpus/fuzz_envelope/empty-data.json
printf '[]' > corpus/fuzz_envelope/empty-list.json

echo "seed corpora written to $(pwd)/corpus"

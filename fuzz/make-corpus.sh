#!/usr/bin/env bash
# Regenerates the seed corpora under corpus/ from the plaintext fixtures of the decryption tests and small replies,
# files and messages of the shapes the readers take. Seeds that hold ciphertexts are encrypted with the fuzz
# harness's own keys and IV (FuzzSupport.h), so they decode.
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
mkdir -p corpus/fuzz_decoders corpus/fuzz_payloads corpus/fuzz_records corpus/fuzz_envelope \
  corpus/fuzz_saved_answers corpus/fuzz_finished_quizzes corpus/fuzz_vocab corpus/fuzz_courses corpus/fuzz_pairing \
  corpus/fuzz_kept_saves corpus/fuzz_preferences corpus/fuzz_json_text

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
# Selector bytes: 0 a question, 1 a Listening question, 2 a section (JsonTextFuzzer.cpp).
{ printf '\x00'; cat "$plain/fav-question.json"; } > corpus/fuzz_json_text/fav-question
{ printf '\x01'; cat "$plain/lc-question.json"; } > corpus/fuzz_json_text/lc-question
{ printf '\x02'; cat "$plain/rc-section.json"; } > corpus/fuzz_json_text/rc-section
{ printf '\x00'; cat "$plain/bad-utf8.json"; } > corpus/fuzz_json_text/bad-utf8
printf '\x00{"choice":{"A":"\\u0E02\\ud83d\\ude00 \\"x\\"\\n","B":null},"title":-0,"quesionNumber":"1"}' \
  > corpus/fuzz_json_text/escapes
printf '[{"timeUse":{"userOnTime":""},"lisofanswer":[],"lisofscore":[]}]' > corpus/fuzz_records/records.json

printf '[{"user":"%s","data":["%s","%s",7]}]' "$iv" \
  "$(b64 aes-192-cbc "$title_key" "$plain/title.json")" \
  "$(b64 aes-256-cbc "$content_key" "$plain/rc-quiz-list.json")" > corpus/fuzz_envelope/mixed.json
printf '[{"user":"%s","data":[]}]' "$iv" > corpus/fuzz_envelope/empty-data.json
printf '[]' > corpus/fuzz_envelope/empty-list.json

# seed <target> <name> <text>
seed() { printf '%s' "$3" > "corpus/$1/$2"; }

seed fuzz_saved_answers groups.json '[{"docid":"RC-Test-01","data":{"displayTitle":[{"displayTitle":"ข้อสอบ Reading 1"}],"favAnswer":[{"questionTitle":"Question 3"},{"questionTitle":"Question 41"}]}},{"data":{"displayTitle":[],"favAnswer":[]}}]'
seed fuzz_saved_answers quiz-group.json '[{"docid":"RC-Quiz-P5-02","data":{"displayTitle":[{"displayTitle":"Quiz 2"}],"favAnswer":[{"questionTitle":"Question 1"}]}}]'
seed fuzz_saved_answers success.json '"success"'

cp "$plain/finish-quiz.json" corpus/fuzz_finished_quizzes/finish-quiz.json
seed fuzz_finished_quizzes quiz-records.json '[{"id":"RC-Quiz-P5-01","data":{"timestamp":[{"timeUse":{"userOnTime":"UserOnTimeReading.yes","timeUse":"00:02:10","expectedTime":"00:03:20"},"timestamp":"1718000000000","lisofanswer":[{"title":"Question 1","choiceIndex":2}],"lisofscore":[{"title":"Question 1","score":1},{"title":"Question 2","score":0}]}]}},{"id":"Question 1 - Question 5","data":{"timestamp":[]}}]'
seed fuzz_finished_quizzes catalogue.json '[{"quizContestID":"RC-Quiz-P5-01","quizNumber":1,"testSection":"Part 5","quizLink":"https://quiz.example.org/p5/1"},{"quizContestID":"RC-Quiz-P5-02","quizNumber":2,"testSection":"Part 5","quizLink":"https://quiz.example.org/p5/2"}]'

seed fuzz_vocab titles.json '[{"image":"https://img.example.org/v1.png","name":"toeic-1","title":"คำศัพท์ TOEIC ชุด 1"}]'
seed fuzz_vocab words.json '[{"word":"achieve"},{"word":"budget"}]'
seed fuzz_vocab saved-words.json '[{"data":[{"word":{"vocab":"achieve"}},{"word":{"vocab":"budget"}}]}]'
seed fuzz_vocab meanings.json '[{"entry":"achieve","ipa":"əˈtʃiːv","pos":"verb","pronunciation":"a-cheev","synonym":"accomplish","translation":"บรรลุ","example":"She achieved her goal.","antonym":null,"verbForm":"achieved"}]'
seed fuzz_vocab status.json '[{"status":"success"}]'

seed fuzz_courses courses.json '[{"title":"English Grammar Course - Kobalin","description":"คอร์สเรียนแกรมม่า","list":[{"title":"แนะนำคอร์ส","link":"grammar-intro","id":"1"},{"title":"Tenses","link":"grammar-tenses","id":"2"}]},{"title":"TOEIC Learning Course","description":"ตะลุยโจทย์"}]'
seed fuzz_courses episode.json '[{"data":[{"vdoLink":"https://video.example.org/e1.mp4","topDescription":"บทนำ","PDFlink":"https://doc.example.org/e1.pdf","bottomDescription":"สรุป"}]},{}]'

seed fuzz_pairing user.json '{"user":{"user":"learner-1","userName":"สมชาย","userImage":"https://img.example.org/u.png"}}'
seed fuzz_pairing placeholder.json '{"user":"user"}'
seed fuzz_pairing missing-name.json '{"user":{"user":"learner-1","userImage":""}}'

seed fuzz_kept_saves two-users.json '{"version":1,"users":{"learner-1":[{"endpoint":"save","members":[["testid","\"RC-Test-01\""],["id","\"learner-1\""],["answer","[{\"title\":\"Question 1\",\"choiceIndex\":2}]"],["score","[{\"title\":\"Question 1\",\"score\":1}]"],["part","\"Reading\""],["timeUse","{\"userOnTime\":\"UserOnTimeReading.no\",\"timeUse\":\"00:00:00\",\"expectedTime\":\"01:15:00\"}"]],"keptAt":1718000000000}],"":[{"endpoint":"save-quiz-from-test","members":[["testid","null"],["id","null"],["quizTitle","\"Question 1 - Question 5\""]],"keptAt":1718000000001}]}}'
seed fuzz_kept_saves empty.json '{"version":1,"users":{}}'

seed fuzz_preferences preferences.ini '[General]
testCache="{\"title\":\"ETS 2024 Test 1\",\"realTestUserAnswer\":[{\"title\":\"Question 1\",\"choiceIndex\":2}],\"realTestUserScore\":[{\"title\":\"Question 1\",\"score\":1}],\"audioRemain\":\"0:12:05.340000\",\"timeRemain\":\"4210\"}"
testId=RC-Test-01
userId=learner-1
userImage=https://img.example.org/u.png
userName=\x0e2a\x0e21\x0e0a\x0e32\x0e22
'
seed fuzz_preferences variants.ini '[General]
userId=@Variant(\0\0\0\n\0\0\0\x4\0u\0\x31)
testId=@ByteArray(RC-Test-01)
userName="a, b; c"
'

echo "seed corpora written to $(pwd)/corpus"

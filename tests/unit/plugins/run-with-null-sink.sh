#!/bin/sh
# Runs a test with a private PulseAudio server whose only output is a null sink, so the media backend renders
# audio as on a machine with sound. Usage: sh run-with-null-sink.sh <test> [arguments]
runtime=$(mktemp -d) || exit 1
HOME="$runtime" XDG_RUNTIME_DIR="$runtime" pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    -L "module-null-sink sink_name=silent" -L "module-native-protocol-unix auth-anonymous=1" \
    >"$runtime/pulseaudio.log" 2>&1 &
server=$!
export XDG_RUNTIME_DIR="$runtime" HOME="$runtime" # the sound client keeps its cookie under HOME
unset PULSE_SERVER

tries=0
until pactl info >/dev/null 2>&1; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$server" 2>/dev/null; then
        echo "run-with-null-sink: the sound server did not start" >&2
        cat "$runtime/pulseaudio.log" >&2
        kill "$server" 2>/dev/null
        rm -rf "$runtime"
        exit 1
    fi
    sleep 0.1
done

"$@"
status=$?
kill "$server"
wait "$server" 2>/dev/null
rm -rf "$runtime"
exit $status

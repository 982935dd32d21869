#!/bin/sh
# Runs a test with an unlocked gnome-keyring on the session bus, keeping its keyring in a throw-away folder.
# Meant to run inside its own bus: dbus-run-session -- sh run-with-keyring.sh <test> [arguments]
keyring_home=$(mktemp -d) || exit 1
export XDG_DATA_HOME="$keyring_home"
if ! printf x | gnome-keyring-daemon --unlock --components=secrets >/dev/null; then
    rm -rf "$keyring_home"
    exit 1
fi
"$@"
status=$?
rm -rf "$keyring_home"
exit $status

#!/bin/sh
# Runs a test binary inside the session bus of dbus-run-session with an
# unlocked secret service. The daemon takes a moment to come onto the bus, and
# the service is D-Bus activatable: a test that asked first would start a
# second daemon with a locked keyring. So the tests start once the default
# collection answers unlocked, or the run fails after 10 s saying why.
#   keyring_session.sh GNOME-KEYRING-DAEMON TEST-BINARY [ARGUMENTS...]
daemon=$1
shift
echo pw | "$daemon" --unlock --components=secrets >/dev/null || exit 1

call() { dbus-send --session --print-reply "$@" 2>/dev/null; }
unlocked() {
  # Asking the bus itself first activates nothing.
  call --dest=org.freedesktop.DBus /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner \
    string:org.freedesktop.secrets | grep -q 'boolean true' || return 1
  collection=$(call --dest=org.freedesktop.secrets /org/freedesktop/secrets \
    org.freedesktop.Secret.Service.ReadAlias string:default | sed -n 's/.*object path "\(.*\)"/\1/p')
  [ -n "$collection" ] && [ "$collection" != / ] || return 1
  call --dest=org.freedesktop.secrets "$collection" org.freedesktop.DBus.Properties.Get \
    string:org.freedesktop.Secret.Collection string:Locked | grep -q 'boolean false'
}

tries=0
until unlocked; do
  tries=$((tries + 1))
  if [ "$tries" -ge 100 ]; then
    echo "keyring_session.sh: no unlocked secret service on the session bus after 10 s" >&2
    exit 1
  fi
  sleep 0.1
done
exec "$@"

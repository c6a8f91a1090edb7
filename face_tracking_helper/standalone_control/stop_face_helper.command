#!/bin/sh
# Stops a helper started by start_face_helper.command: SIGTERM, so that a
# recording's files are finished, then SIGKILL after 5 seconds.
here="$(cd "$(dirname "$0")" && pwd)"
state="${XDG_RUNTIME_DIR:-$HOME/.cache}/orvane-face-helper"
status="$(sh "$here/status_face_helper.command")"
case "$status" in
    RUNNING*) pid="${status#RUNNING }" ;;
    *) echo "STOPPED"; exit 0 ;;
esac
kill -TERM "$pid" 2>/dev/null
i=0
while kill -0 "$pid" 2>/dev/null && [ $i -lt 50 ]; do sleep 0.1; i=$((i + 1)); done
kill -KILL "$pid" 2>/dev/null
rm -f "$state/pid"
echo "STOPPED"

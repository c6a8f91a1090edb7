#!/bin/sh
# Starts the face helper outside Orvane, for trying a camera by hand:
#   sh start_face_helper.command [camera index or video file]
# Its frames are served on ws://127.0.0.1:8765 as when Orvane runs it.
here="$(cd "$(dirname "$0")" && pwd)"
state="${XDG_RUNTIME_DIR:-$HOME/.cache}/orvane-face-helper"
mkdir -p "$state" && chmod 700 "$state"
if [ -f "$state/pid" ] && kill -0 "$(cat "$state/pid")" 2>/dev/null; then
    echo "RUNNING $(cat "$state/pid")"
    exit 0
fi
camera="${1:-0}"
case "$camera" in
    *[!0-9]*) set -- --camera-uid "$camera" ;;
    *) set -- --camera-index "$camera" ;;
esac
nohup /usr/bin/python3 "$here/../main.py" "$@" --fps-limit 5 --single-face >"$state/helper.log" 2>&1 &
echo $! >"$state/pid"
echo "RUNNING $!"

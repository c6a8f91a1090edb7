#!/bin/sh
# Prints "RUNNING <pid>" while a helper started by start_face_helper.command
# runs, "STOPPED" otherwise. Orvane asks this before it quits.
state="${XDG_RUNTIME_DIR:-$HOME/.cache}/orvane-face-helper"
if [ -f "$state/pid" ]; then
    pid="$(cat "$state/pid")"
    case "$pid" in
        ''|*[!0-9]*) ;;
        *)
            if kill -0 "$pid" 2>/dev/null && tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | grep -q "face_tracking_helper.*main.py\|standalone_control/../main.py"; then
                echo "RUNNING $pid"
                exit 0
            fi
            ;;
    esac
fi
echo "STOPPED"

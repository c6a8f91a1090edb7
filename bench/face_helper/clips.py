#!/usr/bin/env python3
"""What the face helper measures on still and moving clips made from
skimage's pictures: share of frames with a face, with measured eyes, blinks
counted, and analysis frames a second on one core (run it under
`taskset -c N`). One line per figure: clip, name, value, unit.

    clips.py HELPER_DIR [SECONDS]
"""
import os
import subprocess
import sys
import tempfile
import time

import cv2

DATA = "/usr/lib/python3/dist-packages/skimage/data/"
FPS = 5

CLIPS = {
    "still_smile": ["-loop", "1", "-i", DATA + "astronaut.png"],
    "two_faces": ["-loop", "1", "-i", DATA + "astronaut.png", "-loop", "1", "-i", DATA + "astronaut.png",
                  "-filter_complex", "hstack,scale=640:320"],
    "moving_face": ["-loop", "1", "-i", DATA + "astronaut.png", "-vf",
                    "zoompan=z='1.05+0.05*sin(on/10)':x='iw/2-(iw/zoom/2)+8*sin(on/7)':y='ih/2-(ih/zoom/2)'"
                    ":d=1:s=512x512:fps=%d" % FPS],
    "cat": ["-loop", "1", "-i", DATA + "chelsea.png"],
    "coffee": ["-loop", "1", "-i", DATA + "coffee.png"],
}


def make(folder, name, seconds):
    path = os.path.join(folder, name + ".mp4")
    subprocess.run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-y"] + CLIPS[name]
                   + ["-vf" if "-vf" not in CLIPS[name] and "-filter_complex" not in CLIPS[name] else "-an",
                      "scale=trunc(iw/2)*2:trunc(ih/2)*2" if "-vf" not in CLIPS[name] and "-filter_complex" not in CLIPS[name] else "-an"]
                   + ["-t", str(seconds), "-r", str(FPS), "-c:v", "libx264", "-pix_fmt", "yuv420p", path], check=True)
    return path


def main():
    sys.path.insert(0, sys.argv[1])
    import main as helper
    cv2.setNumThreads(1)
    seconds = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    with tempfile.TemporaryDirectory() as folder:
        for name in CLIPS:
            capture = cv2.VideoCapture(make(folder, name, seconds))
            analyser = helper.FaceAnalyser(True)
            frames = faces = eyes = blinks = 0
            spent = 0.0
            while True:
                ok, frame = capture.read()
                if not ok:
                    break
                started = time.process_time()
                metrics = analyser.analyse(frame)
                payload = helper.build_payload(metrics, True, None, None)
                spent += time.process_time() - started
                frames += 1
                faces += 1 if payload["raw_face"]["face_detected"] else 0
                eye_keys = payload["raw_face"].get("eyes", {})
                eyes += 1 if "combined_eye_openness" in eye_keys else 0
                blinks += 1 if eye_keys.get("blink") else 0
            print("%s face_present %.3f share" % (name, faces / max(frames, 1)))
            print("%s eyes_measured %.3f share" % (name, eyes / max(frames, 1)))
            print("%s blinks %d count_in_%ds" % (name, blinks, seconds))
            print("%s analysis %.1f frames_per_cpu_second" % (name, frames / spent if spent > 0 else 0))


if __name__ == "__main__":
    main()

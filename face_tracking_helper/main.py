#!/usr/bin/env python3
"""Orvane face-tracking helper.

Opens one camera (a V4L2 device or, for tests and demonstrations, a video
file given as the camera), finds the face in each analysed frame with
OpenCV's Haar cascades, and serves one JSON text frame per analysed frame on
ws://127.0.0.1:8765. On a request line on standard input it records the
session video and frame log into the record folder; SIGTERM finishes them.

Only Debian's packages are used: python3-opencv with the cascades of
opencv-data, python3-numpy, python3-websockets and the ffmpeg program.
"""

import argparse
import asyncio
import collections
import errno
import hashlib
import hmac
import json
import math
import os
import signal
import subprocess
import sys
import threading
import time

import cv2
import numpy as np
import websockets

VERSION = "1.0.0"
HOST = "127.0.0.1"
PORT = 8765
CASCADE_DIRS = ("/usr/share/opencv4/haarcascades", "/usr/share/opencv/haarcascades")

# What a Haar-cascade analysis of a plain camera image cannot give honestly;
# these keys stay out of every frame and the frame says so.
# The smile cascade fires on neutral faces as often as on smiling ones, so
# its answer is no measurement of a smile either.
NOT_MEASURED = ("valence", "arousal", "engagement", "stress", "gaze_direction", "smile_intensity",
                "mouth_tension", "brow_furrow", "positive_affect", "suppression", "fusion_quality")

# The host's per-launch secret: a client proves it knows it in its handshake,
# and the helper proves the same in its first message, so neither side takes
# another program on the port for its peer.
TOKEN_ENV = "OV_FACE_HELPER_TOKEN"
CLIENT_PROOF_HEADER = "X-Orvane-Face-Client"
BLINK_DROP = 0.5

MAX_PREFIX_BYTES = 180


def emit(line):
    """Writes one marker or diagnostic line on standard output."""
    try:
        sys.stdout.write(line + "\n")
        sys.stdout.flush()
    except (BrokenPipeError, ValueError):
        pass


def log(text):
    try:
        sys.stderr.write(text + "\n")
        sys.stderr.flush()
    except (BrokenPipeError, ValueError):
        pass


def now_ms():
    return int(time.time() * 1000)


def proof(token, role, nonce):
    """HMAC-SHA256 of "<role>:<nonce>" under the token, in lower-case hex."""
    return hmac.new(token.encode("utf-8"), ("%s:%s" % (role, nonce)).encode("utf-8"), hashlib.sha256).hexdigest()


def client_nonce(token, header):
    """The nonce of a client's proof header "<nonce> <proof>" when the proof
    is right, else None."""
    parts = (header or "").split(" ")
    if len(parts) != 2 or not parts[0] or len(parts[0]) > 128:
        return None
    return parts[0] if hmac.compare_digest(parts[1], proof(token, "client", parts[0])) else None


def clip(value, low=0.0, high=1.0):
    return max(low, min(high, value))


def load_cascade(name):
    for folder in CASCADE_DIRS:
        path = os.path.join(folder, name)
        if os.path.isfile(path):
            cascade = cv2.CascadeClassifier(path)
            if not cascade.empty():
                return cascade
    raise RuntimeError("cascade not found: " + name)


def angle_value(degrees, half_range):
    """A head angle on the program's 0..65535 angle scale.

    The program reads a number in 0..65535 as already scaled, except within
    400 of the middle, where it reads degrees; negative numbers are degrees.
    Negative angles therefore go out as degrees, positive ones scaled, and a
    small positive angle that would land in the middle band as 0 degrees.
    """
    if not math.isfinite(degrees):
        return None
    degrees = clip(degrees, -half_range, half_range)
    if degrees < 0:
        return round(degrees, 3)
    scaled = (degrees + half_range) / (2.0 * half_range) * 65535.0
    if abs(scaled - 32767.5) <= 400.0:
        return -0.000001
    return round(scaled, 1)


def detection_score(level_weight):
    # The cascade's last-stage weight, mapped monotonically onto 0..1; a
    # relative score, not a probability.
    return clip(1.0 - math.exp(-max(float(level_weight), 0.0) / 2.0))


class FaceAnalyser:
    """Turns camera frames into face metrics; keeps the short history that
    tracking quality, jitter, gaze stability and blinks need."""

    def __init__(self, single_face):
        self.single_face = single_face
        self.face_cascade = load_cascade("haarcascade_frontalface_default.xml")
        self.eye_cascade = load_cascade("haarcascade_eye.xml")
        self.previous_box = None
        self.presence = collections.deque(maxlen=10)
        self.centres = collections.deque(maxlen=10)
        self.eye_midpoints = collections.deque(maxlen=10)
        self.previous_mouth = None
        self.previous_upper = None
        self.current_upper = None
        self.openness_history = collections.deque(maxlen=10)
        self.eyes_closed = False

    def analyse(self, frame):
        grey = cv2.cvtColor(frame, cv2.COLOR_BGR2GRAY)
        grey = cv2.equalizeHist(grey)
        height, width = grey.shape
        min_side = max(40, min(width, height) // 8)
        boxes, _, weights = self.face_cascade.detectMultiScale3(
            grey, scaleFactor=1.1, minNeighbors=5, minSize=(min_side, min_side), outputRejectLevels=True)
        faces = []
        for index, box in enumerate(boxes):
            weight = float(np.ravel(weights)[index]) if len(weights) > index else 0.0
            faces.append((tuple(int(v) for v in box), weight))
        faces.sort(key=lambda f: f[0][2] * f[0][3], reverse=True)
        self.presence.append(1.0 if faces else 0.0)
        if not faces:
            self.previous_box = None
            self.previous_mouth = None
            self.previous_upper = None
            self.centres.clear()
            self.eye_midpoints.clear()
            return {"face_count": 0}

        (x, y, w, h), weight = faces[0]
        result = {"face_count": 1 if self.single_face else len(faces), "bbox": (x, y, w, h)}
        result["detection_confidence"] = detection_score(weight)

        overlap = iou(self.previous_box, (x, y, w, h)) if self.previous_box else 0.0
        continuity = sum(self.presence) / len(self.presence)
        result["tracking_quality"] = clip(0.5 * continuity + 0.5 * overlap)
        self.previous_box = (x, y, w, h)

        centre = (x + w / 2.0, y + h / 2.0)
        self.centres.append(centre)
        if len(self.centres) >= 3:
            jitter = np.std(np.diff(np.array(self.centres), axis=0), axis=0).mean()
            result["head_jitter"] = clip(jitter / (0.1 * w))

        face = grey[y:y + h, x:x + w]
        sharpness = cv2.Laplacian(face, cv2.CV_64F).var()
        result["face_quality"] = clip(0.5 * clip(sharpness / 300.0) + 0.5 * clip(w / (0.3 * width)))

        self._eyes(face, x, y, w, h, result)
        self._mouth(face, w, h, result)
        return result

    def _eyes(self, face, x, y, w, h, result):
        upper = face[0:int(h * 0.55), :]
        eyes = self.eye_cascade.detectMultiScale(upper, scaleFactor=1.1, minNeighbors=6,
                                                 minSize=(max(8, w // 10), max(8, w // 10)))
        eyes = sorted((tuple(int(v) for v in e) for e in eyes), key=lambda e: e[2] * e[3], reverse=True)[:2]
        eyes.sort(key=lambda e: e[0])
        openness = []
        for ex, ey, ew, eh in eyes:
            patch = upper[ey:ey + eh, ex:ex + ew]
            openness.append(eye_aperture(patch))
        result["eyes_found"] = len(eyes)
        if eyes:
            # A blink is a measured openness that falls well below the eyes'
            # recent level; eyes the cascade did not find tell nothing.
            value = clip(sum(openness) / len(openness))
            result["eye_openness"] = value
            closed = bool(self.openness_history) and value < BLINK_DROP * float(np.median(self.openness_history))
            result["blink"] = closed and not self.eyes_closed
            self.eyes_closed = closed
            if not closed:
                self.openness_history.append(value)

        if len(eyes) == 2:
            (lx, ly, lw, lh), (rx, ry, rw, rh) = eyes
            left = (lx + lw / 2.0, ly + lh / 2.0)
            right = (rx + rw / 2.0, ry + rh / 2.0)
            dx, dy = right[0] - left[0], right[1] - left[1]
            if dx > 0:
                result["roll"] = math.degrees(math.atan2(dy, dx))
                mid = ((left[0] + right[0]) / 2.0, (left[1] + right[1]) / 2.0)
                # A frontal face has the eye midpoint on the box's centre line
                # and about 38% down the box; off-centre means a turned head.
                offset = (mid[0] - w / 2.0) / (w / 2.0)
                result["yaw"] = math.degrees(math.asin(clip(offset * 2.0, -1.0, 1.0)))
                vertical = (mid[1] / h - 0.38) / 0.25
                result["pitch"] = -math.degrees(math.asin(clip(vertical, -1.0, 1.0)))
                self.eye_midpoints.append((mid[0] / w, mid[1] / h))
                if len(self.eye_midpoints) >= 3:
                    spread = np.std(np.array(self.eye_midpoints), axis=0).mean()
                    result["gaze_stability"] = clip(1.0 - spread / 0.05)
        self.current_upper = cv2.resize(upper, (32, 16)).astype(np.float32)

    def _mouth(self, face, w, h, result):
        lower = face[int(h * 0.6):h, int(w * 0.2):int(w * 0.8)]
        if lower.size == 0:
            return
        mouth = cv2.resize(lower, (32, 16)).astype(np.float32)
        upper = self.current_upper
        if self.previous_mouth is not None and self.previous_upper is not None and upper is not None:
            # Change of the mouth beyond the change of the eye region, so that
            # a moving head does not read as a moving mouth.
            mouth_change = float(np.mean(np.abs(mouth - self.previous_mouth)))
            upper_change = float(np.mean(np.abs(upper - self.previous_upper)))
            result["mouth_activity"] = clip((mouth_change - upper_change) / 15.0)
        self.previous_mouth = mouth
        self.previous_upper = upper


def eye_aperture(patch):
    """Share of the eye box's rows that hold the dark iris and lashes band,
    scaled so that an open eye reads about 1."""
    if patch.size == 0:
        return 0.0
    rows = patch.astype(np.float32).mean(axis=1)
    threshold = np.percentile(patch, 25)
    dark_rows = np.count_nonzero(rows < threshold + 0.5 * (rows.mean() - threshold))
    return clip(dark_rows / (0.35 * len(rows)))


def iou(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    ix = max(0, min(ax + aw, bx + bw) - max(ax, bx))
    iy = max(0, min(ay + ah, by + bh) - max(ay, by))
    inter = ix * iy
    union = aw * ah + bw * bh - inter
    return inter / union if union > 0 else 0.0


def build_payload(metrics, camera_ready, recording_index, session_id):
    face_present = metrics.get("face_count", 0) > 0
    reasons = []
    if not camera_ready:
        reasons.append("waiting_for_camera")
    elif not face_present:
        reasons.append("no_face")
    missing = [name for name, key in (("eye_openness", "eye_openness"), ("blink", "blink"), ("head_pose", "yaw"),
                                      ("gaze_stability", "gaze_stability"))
               if camera_ready and key not in metrics]
    if missing:
        reasons.append("eyes_not_found:" + ",".join(missing))
    reasons.append("not_measured:" + ",".join(NOT_MEASURED))

    raw_face = {"face_detected": face_present, "face_count": metrics.get("face_count", 0)}
    quality = {}
    if face_present:
        x, y, w, h = metrics["bbox"]
        raw_face["tracking_quality"] = round(metrics["tracking_quality"], 4)
        raw_face["face"] = {"detection_confidence": round(metrics["detection_confidence"], 4),
                            "face_bbox": {"x": x, "y": y, "width": w, "height": h}}
        eyes = {"eyes_found": metrics["eyes_found"]}
        if "eye_openness" in metrics:
            eyes["combined_eye_openness"] = round(metrics["eye_openness"], 4)
            eyes["blink"] = metrics["blink"]
        if "gaze_stability" in metrics:
            eyes["gaze_stability_score"] = round(metrics["gaze_stability"], 4)
        raw_face["eyes"] = eyes
        head = {}
        for key, half in (("yaw", 90.0), ("pitch", 180.0), ("roll", 180.0)):
            if key in metrics:
                head[key] = angle_value(metrics[key], half)
                head[key + "_degrees"] = round(metrics[key], 2)
        if "head_jitter" in metrics:
            head["head_jitter_score"] = round(metrics["head_jitter"], 4)
        raw_face["head"] = head
        if "mouth_activity" in metrics:
            raw_face["mouth"] = {"speaking_activity_proxy": round(metrics["mouth_activity"], 4)}
        quality["face_quality"] = round(metrics["face_quality"], 4)
        quality["overall_analysis_confidence"] = round(
            metrics["detection_confidence"] * metrics["tracking_quality"], 4)

    payload = {
        "timestamp_ms": now_ms(),
        "version": VERSION,
        "mode": "opencv_haar",
        "quality": quality,
        "health": {"face_tracking_ok": face_present, "degraded_reason": ";".join(reasons)},
        "raw_face": raw_face,
    }
    if recording_index is not None:
        payload["recording"] = {"frame_index": recording_index, "session_id": session_id}
    return payload


def safe_prefix(prefix):
    """The host sends one file-name component; anything else is refused."""
    if not isinstance(prefix, str):
        return None
    if not prefix or prefix in (".", "..") or prefix.startswith("."):
        return None
    if "/" in prefix or "\\" in prefix or any(ord(c) < 32 or ord(c) == 127 for c in prefix):
        return None
    if len(prefix.encode("utf-8")) > MAX_PREFIX_BYTES:
        return None
    return prefix


def write_json_atomically(path, value):
    temporary = path + ".tmp"
    with open(temporary, "w", encoding="utf-8") as handle:
        json.dump(value, handle, indent=2)
        handle.write("\n")
        handle.flush()
        os.fsync(handle.fileno())
    os.replace(temporary, path)


class SessionRecorder:
    """Writes "<prefix> face.mp4" at a constant frame rate on the monotonic
    clock (frames repeated when analysis falls behind), "<prefix> face.jsonl"
    with every served frame and, when finished, "<prefix> face_meta.json"."""

    def __init__(self, folder, prefix, session_id, started_utc_ms, fps, size):
        base = os.path.join(folder, prefix)
        self.video_path = base + " face.mp4"
        self.log_path = base + " face.jsonl"
        self.meta_path = base + " face_meta.json"
        self.session_id = session_id
        self.prefix = prefix
        self.started_utc_ms = started_utc_ms
        self.fps = fps
        self.width, self.height = size
        self.frames_written = 0
        self.frames_analysed = 0
        self.first_frame_utc_ms = None
        self.first_frame_monotonic = None
        # An earlier session's recording under the same prefix is never
        # replaced; a link, dangling or not, counts as a file.
        for path in (self.video_path, self.meta_path):
            if os.path.lexists(path):
                raise FileExistsError(errno.EEXIST, "exists", path)
        self.log = open(self.log_path, "x", encoding="utf-8")
        command = ["ffmpeg", "-hide_banner", "-loglevel", "error", "-n",
                   "-f", "rawvideo", "-pix_fmt", "bgr24", "-s", "%dx%d" % (self.width, self.height),
                   "-r", str(fps), "-i", "-",
                   "-an", "-c:v", "libx264", "-preset", "veryfast", "-pix_fmt", "yuv420p",
                   "-movflags", "+faststart", "-f", "mp4", self.video_path]
        self.encoder = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE, start_new_session=True)

    def next_index(self):
        return self.frames_analysed

    def add(self, frame, payload_text):
        now = time.monotonic()
        if self.first_frame_monotonic is None:
            self.first_frame_monotonic = now
            self.first_frame_utc_ms = now_ms()
        if frame.shape[1] != self.width or frame.shape[0] != self.height:
            frame = cv2.resize(frame, (self.width, self.height))
        due = int((now - self.first_frame_monotonic) * self.fps) + 1
        data = frame.tobytes()
        try:
            while self.frames_written < due:
                self.encoder.stdin.write(data)
                self.frames_written += 1
        except (BrokenPipeError, ValueError):
            pass
        self.frames_analysed += 1
        self.log.write(payload_text + "\n")
        self.log.flush()

    def finish(self):
        error = ""
        try:
            self.encoder.stdin.close()
        except (BrokenPipeError, ValueError):
            pass
        try:
            self.encoder.wait(timeout=4)
        except subprocess.TimeoutExpired:
            self.encoder.kill()
            self.encoder.wait()
            error = "encoder_timeout"
        if self.encoder.returncode != 0 and not error:
            error = (self.encoder.stderr.read() or b"").decode("utf-8", "replace").strip()[:500] or "encoder_failed"
        self.log.flush()
        os.fsync(self.log.fileno())
        self.log.close()
        offset = 0
        if self.first_frame_utc_ms is not None and self.started_utc_ms > 0:
            offset = max(0, self.first_frame_utc_ms - self.started_utc_ms)
        meta = {
            "session_id": self.session_id,
            "prefix": self.prefix,
            "clock": "monotonic_cfr_v1",
            "fps": self.fps,
            "width": self.width,
            "height": self.height,
            "frame_count": self.frames_written,
            "analysed_frames": self.frames_analysed,
            "started_utc_ms": self.started_utc_ms,
            "first_frame_utc_ms": self.first_frame_utc_ms,
            "start_offset_ms": offset,
            "finalized": not error,
            "error": error,
            "engine": "face_tracking_helper",
            "version": VERSION,
        }
        write_json_atomically(self.meta_path, meta)
        return not error


class Camera:
    """A V4L2 device by index or path, or a video file played at real speed
    and looped, so a file can stand in for a camera."""

    def __init__(self, uid, index):
        self.is_file = False
        if uid and os.path.isfile(uid) and not uid.startswith("/dev/"):
            self.capture = cv2.VideoCapture(uid)
            self.is_file = True
        elif uid:
            self.capture = cv2.VideoCapture(uid, cv2.CAP_V4L2)
        else:
            self.capture = cv2.VideoCapture(index, cv2.CAP_V4L2)
        self.source = uid or ("/dev/video%d" % index)
        self.file_fps = self.capture.get(cv2.CAP_PROP_FPS) if self.is_file else 0
        if not self.file_fps or not math.isfinite(self.file_fps):
            self.file_fps = 25.0
        self.started = time.monotonic()
        self.position = 0

    def opened(self):
        return self.capture.isOpened()

    def read(self):
        if not self.is_file:
            ok, frame = self.capture.read()
            return frame if ok else None
        # Skip ahead to the frame the wall clock has reached.
        wanted = int((time.monotonic() - self.started) * self.file_fps)
        frame = None
        for _ in range(2):
            while self.position <= wanted:
                ok, frame = self.capture.read()
                if not ok:
                    frame = None
                    break
                self.position += 1
            if frame is not None:
                return frame
            self.capture.set(cv2.CAP_PROP_POS_FRAMES, 0)
            self.started = time.monotonic()
            self.position = 0
            wanted = 0
        return None

    def release(self):
        self.capture.release()


class Helper:
    def __init__(self, options):
        self.options = options
        self.fps = max(1, min(60, options.fps_limit))
        self.stop_event = threading.Event()
        self.lock = threading.Lock()  # guards recorder and camera_size
        self.recorder = None
        self.camera_size = None
        self.camera_ready = False
        self.loop = None
        self.clients = set()
        self.token = os.environ.get(TOKEN_ENV, "")

    # Standard input: one JSON request per line.
    def read_requests(self):
        for raw in sys.stdin:
            line = raw.strip()
            if not line:
                continue
            try:
                request = json.loads(line)
            except ValueError:
                emit("Ignored request that is not JSON.")
                continue
            if not isinstance(request, dict):
                continue
            session_id = request.get("session_id")
            if not isinstance(session_id, int) or isinstance(session_id, bool) or session_id <= 0:
                emit("Ignored request without a session id.")
                continue
            if self.start_recording(request, session_id):
                emit("OV_RECORDING_READY %d" % session_id)
            else:
                emit("OV_RECORDING_ERROR %d" % session_id)

    def start_recording(self, request, session_id):
        prefix = safe_prefix(request.get("prefix"))
        started = request.get("started_utc_ms")
        folder = self.options.record_dir
        if not self.options.managed_recording or not folder or prefix is None:
            log("Recording refused: managed recording off, no folder or an unsafe prefix.")
            return False
        if not isinstance(started, int) or isinstance(started, bool):
            started = 0
        with self.lock:
            if self.camera_size is None:
                log("Recording refused: the camera is not ready.")
                return False
            try:
                os.makedirs(folder, exist_ok=True)
                if self.recorder is not None:
                    self.recorder.finish()
                self.recorder = SessionRecorder(folder, prefix, session_id, started, self.fps, self.camera_size)
            except OSError as error:
                log("Recording could not start: %s" % error)
                self.recorder = None
                return False
        return True

    def finish_recording(self):
        with self.lock:
            recorder, self.recorder = self.recorder, None
        if recorder is not None:
            ok = recorder.finish()
            log("Recording finished%s." % ("" if ok else " with an encoder error"))

    # Camera and analysis, on a thread of their own.
    def capture_loop(self):
        camera = Camera(self.options.camera_uid, max(0, self.options.camera_index))
        if not camera.opened():
            log("Camera could not be opened: %s" % camera.source)
            self.publish(build_payload({}, False, None, None))
            self.stop_event.set()
            return
        analyser = FaceAnalyser(self.options.single_face)
        interval = 1.0 / self.fps
        next_due = time.monotonic()
        failures = 0
        while not self.stop_event.is_set():
            frame = camera.read()
            if frame is None:
                failures += 1
                if failures > 50:
                    log("Camera stopped delivering frames: %s" % camera.source)
                    break
                time.sleep(0.05)
                continue
            failures = 0
            if not self.camera_ready:
                with self.lock:
                    self.camera_size = (frame.shape[1], frame.shape[0])
                self.camera_ready = True
                emit("OV_CAMERA_READY")
            metrics = analyser.analyse(frame)
            with self.lock:
                recorder = self.recorder
                index = recorder.next_index() if recorder else None
                session_id = recorder.session_id if recorder else None
                payload = build_payload(metrics, True, index, session_id)
                text = json.dumps(payload, separators=(",", ":"))
                if recorder is not None:
                    recorder.add(frame, text)
            self.publish_text(text)
            next_due += interval
            delay = next_due - time.monotonic()
            if delay > 0:
                self.stop_event.wait(delay)
            else:
                next_due = time.monotonic()
        camera.release()
        self.stop_event.set()

    def publish(self, payload):
        self.publish_text(json.dumps(payload, separators=(",", ":")))

    def publish_text(self, text):
        loop = self.loop
        if loop is not None and not loop.is_closed():
            try:
                loop.call_soon_threadsafe(self._broadcast, text)
            except RuntimeError:
                pass

    def _broadcast(self, text):
        if self.clients:
            websockets.broadcast(self.clients, text)

    def check_client(self, _path, headers):
        if self.token and client_nonce(self.token, headers.get(CLIENT_PROOF_HEADER)) is None:
            return (403, [], b"")
        return None

    async def serve_client(self, socket, _path=None):
        if self.token:
            nonce = client_nonce(self.token, socket.request_headers.get(CLIENT_PROOF_HEADER))
            if nonce is None:
                await socket.close(1008)
                return
        self.clients.add(socket)
        try:
            if self.token:
                await socket.send(json.dumps({"helper_proof": proof(self.token, "helper", nonce)}))
            async for _ in socket:
                pass  # receive-only peers; anything sent is ignored
        except websockets.ConnectionClosed:
            pass
        finally:
            self.clients.discard(socket)

    def parent_alive(self):
        pid = self.options.parent_pid
        if not pid:
            return True
        if os.getppid() != pid:
            return False
        return True

    async def run(self):
        self.loop = asyncio.get_running_loop()
        for number in (signal.SIGTERM, signal.SIGINT):
            self.loop.add_signal_handler(number, self.stop_event.set)
        async with websockets.serve(self.serve_client, HOST, PORT, ping_interval=None,
                                    max_size=4096, reuse_address=True, process_request=self.check_client):
            capture = threading.Thread(target=self.capture_loop, name="capture", daemon=True)
            capture.start()
            reader = threading.Thread(target=self.read_requests, name="stdin", daemon=True)
            reader.start()
            while not self.stop_event.is_set():
                if not self.parent_alive():
                    log("Parent process is gone; stopping.")
                    self.stop_event.set()
                    break
                await asyncio.sleep(0.1)
            await self.loop.run_in_executor(None, capture.join, 3.0)
        self.finish_recording()


def parse_options(argv):
    parser = argparse.ArgumentParser(description="Orvane face-tracking helper")
    parser.add_argument("--parent-pid", type=int, default=0)
    # The host passes it as --camera-uid=<id>, so an id that begins with "-"
    # is not read as an option.
    parser.add_argument("--camera-uid", default="")
    parser.add_argument("--camera-index", type=int, default=0)
    parser.add_argument("--fps-limit", type=int, default=5)
    parser.add_argument("--single-face", action="store_true")
    parser.add_argument("--dashboard", action="store_true")
    parser.add_argument("--debug-overlay", action="store_true")
    parser.add_argument("--managed-recording", action="store_true")
    parser.add_argument("--record-dir", default="")
    return parser.parse_args(argv)


def main(argv):
    options = parse_options(argv)
    helper = Helper(options)
    try:
        asyncio.run(helper.run())
    except OSError as error:
        log("Face helper could not serve on %s:%d: %s" % (HOST, PORT, error))
        helper.finish_recording()
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

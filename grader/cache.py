"""The reference build's results, made once and kept: a grading of a class runs the suite's own
build once per case, not once per submission. A result is kept under the hash of the reference
build and of the case's whole run (files, typed input, arguments, environment), so a rebuilt
reference or a changed case is never answered from an old result. The cache folder is the
grader's own; no sandboxed run sees it.
"""

import base64
import hashlib
import json
import os
import tempfile

import cases


def _encode(value):
    if isinstance(value, bytes):
        return {"b": base64.b64encode(value).decode("ascii")}
    if isinstance(value, dict):
        return {"d": {key: _encode(item) for key, item in value.items()}}
    if isinstance(value, list):
        return {"l": [_encode(item) for item in value]}
    return {"v": value}


def _decode(value):
    if "b" in value:
        return base64.b64decode(value["b"])
    if "d" in value:
        return {key: _decode(item) for key, item in value["d"].items()}
    if "l" in value:
        return [_decode(item) for item in value["l"]]
    return value["v"]


class ReferenceCache:
    """Results of one reference build, by case."""

    def __init__(self, folder, program, reference_hash, limits_key):
        self.folder = os.path.join(folder, program, reference_hash[:24])
        self.limits_key = limits_key
        os.makedirs(self.folder, exist_ok=True)

    def _path(self, case):
        digest = hashlib.sha256(self.limits_key.encode() + b"\0" + cases.serialize(case))
        return os.path.join(self.folder, digest.hexdigest()[:32] + ".json")

    def get(self, case):
        try:
            with open(self._path(case), encoding="ascii") as kept:
                return _decode(json.load(kept))
        except (OSError, ValueError, KeyError):
            return None

    def put(self, case, result):
        path = self._path(case)
        handle, partial = tempfile.mkstemp(dir=self.folder, suffix=".part")
        with os.fdopen(handle, "w", encoding="ascii") as out:
            json.dump(_encode(result), out)
        os.replace(partial, path)

#!/usr/bin/env python3
"""Makes the container test vectors with Python's zlib, an implementation independent of ours.

save_game.txt     a text laid out like a saved new game (one value per line, CR LF)
save_game_l2.Oryn that text in a container made here at level 2, window bits -15, memory
                  level 8: CompressFile must write the same header and a payload that
                  inflates to the same text (another zlib build may choose other bytes)
save_game_l9.Oryn the same text at level 9, memory level 9: a different deflate stream that
                  UncompressFile must still restore

Run from any folder: python3 make_vectors.py (writes next to this script).
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


class Lcg:
    """Small fixed generator so the text never depends on Python's random module."""

    def __init__(self, seed):
        self.state = seed

    def roll(self, n):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return 1 + (self.state >> 16) % n


def save_game_text():
    rng = Lcg(20240611)
    lines = ["1", "38", "18"]
    terrain = [1, 1, 1, 1, 2, 2, 3, 5, 9]
    for _ in range(38 * 18):
        lines.append(str(terrain[rng.roll(len(terrain)) - 1]))
    max_unit = 200
    lines.append(str(max_unit))
    names = {1: "Pikemen", 2: "Swordmen", 3: "Skeletons", 4: "Zombies", 5: "Cavalry",
             6: "Hero", 7: "Archers", 9: "Workers"}
    for slot in range(max_unit + 1):
        if 1 <= slot <= 24:
            kind = [6, 1, 1, 2, 5, 7, 9, 3, 3, 3, 4, 4][slot % 12]
            player = kind not in (3, 4)
            hp = 10 + rng.roll(20)
            lines += [str(slot), "-1", "-1" if player else "0", str(rng.roll(38)), str(rng.roll(18)),
                      "4", str(rng.roll(4)), str(hp), str(hp - rng.roll(5) + 1), str(rng.roll(4)),
                      "1", "1", "0", str(kind), str(kind + 10), names[kind]]
        else:
            lines += ["0"] * 15 + [""]
    for slot in range(51):
        if 1 <= slot <= 12:
            btype = 2 if slot == 6 else (3 if slot % 4 == 0 else 1)
            lines += [str(slot), "-1", str(rng.roll(38)), str(rng.roll(18)), str(btype), "20",
                      "20", "2", "1", "0", str(30 + btype), str(40 + btype),
                      ["", "Village", "City", "Shrine"][btype]]
        else:
            lines += ["0"] * 12 + [""]
    lines += ["Basic Game", "5", "3", "2", "100", "4", "2", "2", "6", "4"]
    lines += ["6", "20", "20", "1"]
    lines.append("100")
    assert len(lines) == 4582
    return ("\r\n".join(lines) + "\r\n").encode("ascii")


def container(data, level, mem_level):
    deflater = zlib.compressobj(level, zlib.DEFLATED, -15, mem_level, zlib.Z_DEFAULT_STRATEGY)
    payload = deflater.compress(data) + deflater.flush()
    assert zlib.decompressobj(-15).decompress(payload) == data
    return struct.pack("<QI", len(data), zlib.crc32(data) & 0xFFFFFFFF) + payload


def main():
    text = save_game_text()
    l2 = container(text, 2, 8)
    l9 = container(text, 9, 9)
    assert l2[12:] != l9[12:]
    for name, data in (("save_game.txt", text), ("save_game_l2.Oryn", l2),
                       ("save_game_l9.Oryn", l9)):
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(data)
    print("zlib", zlib.ZLIB_RUNTIME_VERSION, "text", len(text), "l2", len(l2), "l9", len(l9))


if __name__ == "__main__":
    main()

#!/usr/bin/env bash
# Writes the interface's placeholder sprites into data/Resources/Sprites/ as 64 x 64 RGBA PNG
# files: drawn from simple shapes (4 x 4 samples per pixel for smooth edges) by the Python
# standard library alone, with no time stamps, so running it again writes the same bytes.
# White shapes are meant to be tinted by the image that shows them; the coin has its own colours.
set -euo pipefail

out="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/data/Resources/Sprites"
mkdir -p "$out"

python3 - "$out" <<'PYTHON'
import math
import struct
import sys
import zlib

SIZE = 64
SAMPLES = 4
out = sys.argv[1]


def write_png(name, pixels):
    rows = b"".join(b"\0" + bytes(v for p in pixels[y * SIZE:(y + 1) * SIZE] for v in p) for y in range(SIZE))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    with open(f"{out}/{name}.png", "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def render(name, shade):
    """shade(x, y) gives (r, g, b, a) in 0..1 at a point of the unit square (y down), or None."""
    pixels = []
    for py in range(SIZE):
        for px in range(SIZE):
            total = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px + (sx + 0.5) / SAMPLES) / SIZE
                    y = (py + (sy + 0.5) / SAMPLES) / SIZE
                    c = shade(x, y)
                    if c is not None:
                        # Colours add up weighted by their alpha, so edges keep their colour.
                        total[0] += c[0] * c[3]
                        total[1] += c[1] * c[3]
                        total[2] += c[2] * c[3]
                        total[3] += c[3]
            n = SAMPLES * SAMPLES
            alpha = total[3] / n
            if alpha > 0:
                rgb = [total[i] / total[3] for i in range(3)]
            else:
                # Transparent pixels keep the shape's colour: no dark fringe when scaled.
                rgb = list(shade_colour_hint.get(name, (1.0, 1.0, 1.0)))
            pixels.append(tuple(int(round(max(0.0, min(1.0, v)) * 255)) for v in rgb + [alpha]))
    write_png(name, pixels)


shade_colour_hint = {"Coin": (0.85, 0.55, 0.1)}
WHITE = (1.0, 1.0, 1.0, 1.0)


def circle(x, y):
    return WHITE if (x - 0.5) ** 2 + (y - 0.5) ** 2 <= 0.5 ** 2 else None


def rounded_rect(x, y):
    r = 0.25
    dx = max(r - x, 0.0, x - (1.0 - r))
    dy = max(r - y, 0.0, y - (1.0 - r))
    return WHITE if dx * dx + dy * dy <= r * r else None


def arrow(x, y):
    # Pointing up: a triangular head over a shaft.
    if 0.05 <= y <= 0.55 and abs(x - 0.5) <= (y - 0.05):
        return WHITE
    if 0.55 < y <= 0.95 and abs(x - 0.5) <= 0.16:
        return WHITE
    return None


def coin(x, y):
    d = math.hypot(x - 0.5, y - 0.5)
    if d > 0.48:
        return None
    if d > 0.40:
        return (0.80, 0.50, 0.08, 1.0)  # rim
    # Lit from the top left.
    light = 0.5 + 0.5 * max(0.0, 1.0 - math.hypot(x - 0.35, y - 0.35) / 0.5)
    # A raised bar in the middle, as a stamped mark.
    if abs(x - 0.5) < 0.06 and abs(y - 0.5) < 0.22:
        return (0.95, 0.70, 0.15, 1.0)
    return (1.0, 0.75 + 0.2 * light, 0.2 + 0.3 * light, 1.0)


render("Circle", circle)
render("RoundedRect", rounded_rect)
render("Arrow", arrow)
render("Coin", coin)
PYTHON
echo "Wrote the sprites to $out"

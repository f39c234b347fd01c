#!/usr/bin/env python3
"""The balance table and chart from the bot's games (see bench/balance.sh).

Reads one soak output per difficulty (DIR/easy.txt, DIR/normal.txt,
DIR/hard.txt; those present), prints a Markdown table of turns survived,
victory points and how the games ended, and draws both as box plots in one
SVG picture.
    balance.py DIR OUT.svg
"""
import re
import statistics
import sys
from pathlib import Path

DIFFICULTIES = ["easy", "normal", "hard"]
# A game line of `soak --stop-at-loss`: seed, turns played, ..., then
# "lost-on-turn: reason (vp N)"; lost-on-turn is 0 for a game that reached the turn limit.
GAME = re.compile(r"^(\d+)\s+(\d+)\s.*\s(\d+): (.*) \(vp (-?\d+)\)$")
ENDINGS = [
    ("hero slain", "Your Hero was slain!"),
    ("City overrun", "Your Capital was overrun by the undead!"),
    ("City destroyed by magic", "Your Capital was Destroyed by Magic!"),
    ("turn limit", "turn limit"),
]


def read_games(path):
    games = []
    for line in path.read_text().splitlines():
        m = GAME.match(line)
        if not m:
            continue
        played, lost_on, reason, vp = int(m[2]), int(m[3]), m[4], int(m[5])
        games.append({"turns": lost_on if lost_on else played, "reason": reason, "vp": vp})
    return games


def quartiles(values):
    q1, med, q3 = statistics.quantiles(values, n=4, method="inclusive")
    return q1, med, q3


def table(results):
    rows = [
        "| difficulty | games | turns survived: median (quartiles) | victory points: median (quartiles) | "
        + " | ".join(name for name, _ in ENDINGS)
        + " |",
        "|---|---|---|---|" + "---|" * len(ENDINGS),
    ]
    for name, games in results:
        t = quartiles([g["turns"] for g in games])
        v = quartiles([g["vp"] for g in games])
        ends = [sum(g["reason"] == reason for g in games) for _, reason in ENDINGS]
        rows.append(
            f"| {name.capitalize()} | {len(games)} | {t[1]:g} ({t[0]:g}-{t[2]:g}) | "
            f"{v[1]:.0f} ({v[0]:.0f}-{v[2]:.0f}) | " + " | ".join(str(e) for e in ends) + " |"
        )
    return "\n".join(rows)


COLOURS = {"easy": ("#3f7f33", "#cfe6c9"), "normal": ("#2f5a94", "#c9d8ee"), "hard": ("#9c3328", "#f0cdc8")}


def nice_step(top):
    """A tick step of 1, 2 or 5 times a power of ten giving at most six ticks."""
    step = 1
    while top / step > 6:
        for m in (2, 2.5, 2):
            step *= m
            if top / step <= 6:
                break
    return step


def axis(x0, title, top, width, height):
    left, bottom, plot_h = x0 + 60, height - 50, height - 100
    step = nice_step(top)
    top = step * -(-top // step)
    y = lambda v: bottom - v / top * plot_h  # noqa: E731
    out = [f'<text x="{x0 + width / 2}" y="30" text-anchor="middle" font-size="16">{title}</text>']
    out.append(f'<line x1="{left}" y1="{bottom}" x2="{left}" y2="{bottom - plot_h}" stroke="#444"/>')
    v = 0
    while v <= top:
        out.append(f'<line x1="{left - 4}" y1="{y(v):.1f}" x2="{x0 + width - 10}" y2="{y(v):.1f}" stroke="#ddd"/>')
        out.append(f'<text x="{left - 8}" y="{y(v) + 4:.1f}" text-anchor="end" font-size="11">{v:g}</text>')
        v += step
    return out, left, bottom, y


def box_panel(x0, title, results, key, width, height):
    """One panel of box plots (whiskers at the extremes), one box per difficulty."""
    values = [[g[key] for g in games] for _, games in results]
    out, left, bottom, y = axis(x0, title, max(1, max(max(v) for v in values)), width, height)
    step = (width - 90) / len(results)
    for i, ((name, _), v) in enumerate(zip(results, values)):
        q1, med, q3 = quartiles(v)
        cx = left + step * (i + 0.5)
        w = step * 0.45
        c, fill = COLOURS.get(name, ("#555", "#ddd"))
        out.append(f'<line x1="{cx}" y1="{y(min(v)):.1f}" x2="{cx}" y2="{y(max(v)):.1f}" stroke="{c}"/>')
        for e in (min(v), max(v)):
            out.append(f'<line x1="{cx - w / 4}" y1="{y(e):.1f}" x2="{cx + w / 4}" y2="{y(e):.1f}" stroke="{c}"/>')
        out.append(
            f'<rect x="{cx - w / 2}" y="{y(q3):.1f}" width="{w}" height="{max(1, y(q1) - y(q3)):.1f}" '
            f'fill="{fill}" stroke="{c}"/>'
        )
        out.append(f'<line x1="{cx - w / 2}" y1="{y(med):.1f}" x2="{cx + w / 2}" y2="{y(med):.1f}" stroke="{c}" stroke-width="3"/>')
        out.append(f'<text x="{cx}" y="{bottom + 20}" text-anchor="middle" font-size="13">{name.capitalize()}</text>')
        label = f"{med:.0f}" if med >= 100 else f"{med:g}"
        out.append(f'<text x="{cx + w / 2 + 4}" y="{y(med) + 4:.1f}" font-size="11">{label}</text>')
    return out


def endings_panel(x0, results, width, height):
    """How the games ended: one bar per difficulty, stacked by ending."""
    out, left, bottom, y = axis(x0, "How the games ended", max(len(g) for _, g in results), width, height)
    shades = ["#9c3328", "#2f5a94", "#8a5fb0", "#3f7f33"]
    legend = 150  # the legend stands right of the bars
    step = (width - 90 - legend) / len(results)
    for i, (name, games) in enumerate(results):
        cx = left + step * (i + 0.5)
        w = step * 0.45
        base = 0
        for (label, reason), shade in zip(ENDINGS, shades):
            n = sum(g["reason"] == reason for g in games)
            if n:
                out.append(
                    f'<rect x="{cx - w / 2}" y="{y(base + n):.1f}" width="{w}" height="{y(base) - y(base + n):.1f}" '
                    f'fill="{shade}"/>'
                )
            base += n
        out.append(f'<text x="{cx}" y="{bottom + 20}" text-anchor="middle" font-size="13">{name.capitalize()}</text>')
    for j, ((label, _), shade) in enumerate(zip(ENDINGS, shades)):
        ly = 50 + j * 16
        out.append(f'<rect x="{x0 + width - legend}" y="{ly}" width="10" height="10" fill="{shade}"/>')
        out.append(f'<text x="{x0 + width - legend + 15}" y="{ly + 9}" font-size="11">{label}</text>')
    return out


def chart(results, games_per):
    width, height = 1200, 420
    parts = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'font-family="DejaVu Sans, sans-serif">',
        f'<rect width="{width}" height="{height}" fill="white"/>',
    ]
    third = width / 3
    parts += box_panel(0, "Turns survived", results, "turns", third, height)
    parts += box_panel(third, "Victory points", results, "vp", third, height)
    parts += endings_panel(2 * third, results, third, height)
    parts.append(
        f'<text x="{width / 2}" y="{height - 8}" text-anchor="middle" font-size="11" fill="#555">'
        f"The bot player, {games_per} seeds per difficulty, at most 200 turns: boxes from the first to the third "
        "quartile, the median drawn across, whiskers to the extremes</text>"
    )
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    folder, svg = Path(sys.argv[1]), Path(sys.argv[2])
    results = [(d, read_games(folder / f"{d}.txt")) for d in DIFFICULTIES if (folder / f"{d}.txt").exists()]
    results = [(d, g) for d, g in results if g]
    if not results:
        sys.exit("no games found in " + str(folder))
    print(table(results))
    svg.write_text(chart(results, max(len(g) for _, g in results)))


if __name__ == "__main__":
    main()

"""CipherBed's generated cases: generate(rng, case) fills in a case
whose family grader/generators.py has chosen."""

from generators import Style, random_text


def generate(rng, case):
    """A text to hide, then the download and upload names: the same file most often, else a
    hand-written matrix (odd sides, short of cells, values out of range), a missing file or a
    folder, or a download that cannot be written."""
    family = case["family"]
    roll = rng.random()
    printable = "".join(map(chr, range(32, 127)))
    if family == "large":  # longer than the 128 characters a typed line holds
        text = random_text(rng, 129, 200, printable)
    elif family == "edge":
        text = rng.choice(["", " ", "A", "Hi", "\t", "  x  "])
    else:
        text = random_text(rng, 1, 60 if rng.random() < 0.9 else 128, printable)
    download = rng.choice(["cipher.txt", "m.txt", "out file.txt"])
    if roll < 0.6:
        upload = download
    elif roll < 0.75:
        upload = "hand.txt"
        side = rng.choice([0, 1, 2, 3, 4, -1, 5])
        cells = [rng.choice([32, 65, 72, 105, 127, 97, 300, -5]) for _ in range(max(side, 0) ** 2)]
        numbers = [str(side)] + [rng.choice([str(cell), f"{cell:03d}"]) for cell in cells]
        if rng.random() < 0.3:
            numbers = numbers[: rng.randint(1, len(numbers))]
        style = Style(rng, family)
        case["files"][upload] = style.lines(rng, [" ".join(numbers[i:i + 4])
                                                   for i in range(0, len(numbers), 4)])
    elif roll < 0.85:
        upload = rng.choice(["missing.txt", "."])
    else:
        download = rng.choice(["no_folder/out.txt", "/dev/full", "d" * 130])
        upload = rng.choice(["cipher.txt", "m.txt"])
        case["files"][upload] = [b"2\n", b"065 127\n", b"105 072\n"]
    answers = [text, download, upload]
    if family == "edge" and rng.random() < 0.5:
        answers = answers[: rng.randint(0, 2)]
    case["stdin"] = [a.encode("latin-1") + b"\n" for a in answers]

// Prints the pinyin that pinyin-pro gives for each text of a JSON list on stdin: a list of numbered syllables, one
// for each Han character, with 5 for a light syllable and 一 and 不 as they are spoken.
"use strict";

const path = require("path");

const [modules] = process.argv.slice(2);
let pinyin;
try {
    ({ pinyin } = require(path.resolve(modules, "pinyin-pro")));
} catch {
    process.stderr.write(`pinyin-pro is not in ${modules}: run npm ci --ignore-scripts\n`);
    process.exit(3);
}

let input = "";
process.stdin.setEncoding("utf8");
process.stdin.on("data", (chunk) => (input += chunk));
process.stdin.on("end", () => {
    const readings = JSON.parse(input).map((text) =>
        pinyin(text, { type: "array", toneType: "num", v: true, nonZh: "removed" }).map((syllable) =>
            syllable.replace(/0$/, "5"),
        ),
    );
    process.stdout.write(JSON.stringify(readings));
});

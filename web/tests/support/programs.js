// The suite's programs as tools/programs.tsv lists them: name, folder, arguments, inputs, answers
// and what each shows, one entry per sample run.
import fs from "node:fs";
import path from "node:path";

function readPrograms(root) {
  const text = fs.readFileSync(path.join(root, "tools", "programs.tsv"), "utf8");
  const field = (value) => (value === "-" ? "" : value);
  return text.split("\n").filter((line) => line !== "" && !line.startsWith("#")).map((line) => {
    const [name, folder, args, inputs, answers, about] = line.split("\t");
    return {
      name: name,
      folder: folder,
      args: field(args) ? field(args).split(" ") : [],
      inputs: field(inputs) ? field(inputs).split(",") : [],
      answers: field(answers),
      about: about
    };
  });
}

export {readPrograms};

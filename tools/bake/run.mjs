// Runs one of the outside programs that the bake relies on.
//
// Forking this large process some two thousand times would take longer than the drawing does, so
// the programs are started by a few small shells that stay around.
import {spawn} from 'node:child_process';
import {once} from 'node:events';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const quoted = word => `'${String(word).replaceAll("'", "'\\''")}'`;

class Shell {
  #folder = fs.mkdtempSync(path.join(os.tmpdir(), 'bake-'));
  #process = spawn('sh', {stdio: ['pipe', 'pipe', 'inherit']});

  async run(words, input) {
    const [given, printed, complaint] = ['in', 'out', 'err'].map(name => path.join(this.#folder, name));
    fs.writeFileSync(given, input);
    this.#process.stdin.write(
        `${words.map(quoted).join(' ')} <${quoted(given)} >${quoted(printed)} 2>${quoted(complaint)}; echo $?\n`);
    const status = Number(await once(this.#process.stdout, 'data'));
    if (status !== 0) throw new Error(fs.readFileSync(complaint, 'utf8') || `${words[0]} ended with ${status}`);
    return fs.readFileSync(printed);
  }

  close() {
    this.#process.stdin.end();
    fs.rmSync(this.#folder, {recursive: true});
  }
}

const idle = [];

// Resolves to what the program printed; rejects with its complaint.
export async function run(program, args, input = '') {
  const shell = idle.pop() ?? new Shell();
  try {
    return await shell.run([program, ...args], input);
  } finally {
    idle.push(shell);
  }
}

export function closeShells() {
  for (const shell of idle.splice(0)) shell.close();
}

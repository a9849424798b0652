// Runs one of the outside programs that the bake relies on.
import {execFile} from 'node:child_process';

// Resolves to what the program printed; rejects with its complaint.
export function run(program, args, input = '') {
  return new Promise((resolve, reject) => {
    const options = {encoding: 'buffer', maxBuffer: 1 << 28};
    const child = execFile(program, args, options, (error, stdout, stderr) => {
      if (error) reject(new Error(stderr.toString() || error.message));
      else resolve(stdout);
    });
    child.stdin.on('error', () => {});  // A program that quits early is reported above.
    child.stdin.end(input);
  });
}

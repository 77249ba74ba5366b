// Front-end services: platform bridge, persistence, localisation, audio interfaces.
export * from './audio';
export * from './locale';
export * from './persistence';
export * from './platform';
